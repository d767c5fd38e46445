// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "toolkit/MainForm.h"

#include <QKeyEvent>
#include <QLayout>

namespace toolkit {

namespace {

bool canPress(const QPushButton* button) {
    return button != nullptr && button->isVisible() && button->isEnabled();
}

} // namespace

MainForm::MainForm(int clientWidth, int clientHeight, QWidget* parent)
    : QMainWindow(parent), m_client(new DragArea(this)) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_client->setFixedSize(clientWidth, clientHeight);
    m_client->setAutoFillBackground(true);
    setCentralWidget(m_client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainForm::setDefaultButton(QPushButton* button) {
    if (m_defaultButton != nullptr)
        m_defaultButton->setDefault(false);
    m_defaultButton = button;
    // Outside a dialog Qt only draws the default frame; MainForm presses it on Enter.
    if (button != nullptr)
        button->setDefault(true);
}

void MainForm::changeEvent(QEvent* event) {
    // Dialogs and question boxes this window owns are windows of their own: locking this one
    // must not lock a dialog that is open over it, or nobody could answer it.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow())
                child->setEnabled(true);
        }
    }
    QMainWindow::changeEvent(event);
}

void MainForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // A focused button takes Enter itself; otherwise the default button does.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* button = canPress(focused) ? focused : m_defaultButton.data();
        if (canPress(button)) {
            button->click();
            return;
        }
        break;
    }
    case Qt::Key_Escape:
        if (canPress(m_cancelButton)) {
            m_cancelButton->click();
            return;
        }
        break;
    default:
        break;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace toolkit
