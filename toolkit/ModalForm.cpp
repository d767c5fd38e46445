#include "toolkit/ModalForm.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace toolkit {

ModalForm::ModalForm(int clientWidth, int clientHeight, bool sizeable, QWidget* parent)
    : QDialog(parent) {
    resize(clientWidth, clientHeight);
    if (!sizeable)
        setFixedSize(clientWidth, clientHeight);
}

int ModalForm::showModal() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect box = frameGeometry();
        box.moveCenter(screen->availableGeometry().center());
        move(box.topLeft());
    }
    return exec();
}

void ModalForm::reject() {
    if (m_onCloseRequest) {
        m_onCloseRequest();
        return;
    }
    QDialog::reject();
}

void ModalForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (m_cancelButton != nullptr && m_cancelButton->isEnabled())
            m_cancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace toolkit
