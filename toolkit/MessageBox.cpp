#include "toolkit/MessageBox.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace toolkit {

bool askYesNo(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    // The game speaks Japanese whatever the desktop's language: its own answers, with the
    // letters a Japanese desktop's question boxes take, rather than Qt's translations of its
    // standard buttons (a package of their own of 13 MB).
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace toolkit
