// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "toolkit/ModalForm.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace toolkit {

namespace {

// The window system's frame around a window; none before the window is first shown.
QMargins frameMargins(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

} // namespace

ModalForm::ModalForm(int clientWidth, int clientHeight, Border border, QWidget* parent)
    : QDialog(parent), m_client(new QWidget(this)), m_border(border) {
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(clientWidth, clientHeight);
    // The client area keeps its place in the middle of the top, however wide the window is.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_client, 0, Qt::AlignHCenter | Qt::AlignTop);
    setMinimumWidth(minimumTitledWidth);
    resize(std::max(clientWidth, minimumTitledWidth), clientHeight);
    if (border == Border::fixed)
        setFixedSize(size());
}

void ModalForm::setClientWidth(int width) {
    m_client->setFixedWidth(width);
    const int windowWidth = std::max(width, minimumTitledWidth);
    if (m_border == Border::fixed)
        setFixedWidth(windowWidth);
    else if (this->width() < windowWidth)
        resize(windowWidth, height());
}

int ModalForm::showModal() {
    aboutToShow();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Before its first showing the form has no frame yet: the owner's frame is the best
        // guess of the one it will get, so the whole window ends up centred.
        QMargins frame = frameMargins(this);
        if (frame.isNull() && parentWidget() != nullptr)
            frame = frameMargins(parentWidget()->window());
        QRect box = QRect(QPoint(), size()).marginsAdded(frame);
        box.moveCenter(screen->availableGeometry().center());
        move(box.topLeft());
    }
    return exec();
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
