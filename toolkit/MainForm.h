// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// A main window with a fixed-size client area, a default button that Enter presses and a cancel
// button that Esc presses while it is enabled. Whether it may close is the window's own to
// decide, in its closeEvent().
#pragma once

#include "toolkit/DragTarget.h"

#include <QMainWindow>
#include <QPointer>
#include <QPushButton>

namespace toolkit {

class MainForm : public QMainWindow {
    Q_OBJECT

public:
    // The client area is clientWidth x clientHeight below the menu bar; the window cannot be
    // resized and has no minimise or maximise box.
    MainForm(int clientWidth, int clientHeight, QWidget* parent = nullptr);

    // The area that holds the controls, at the positions they are placed at.
    DragArea* client() const { return m_client; }

    // The button Enter presses where no other button has the focus, drawn as the default.
    void setDefaultButton(QPushButton* button);
    void setCancelButton(QPushButton* button) { m_cancelButton = button; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    DragArea* m_client;
    QPointer<QPushButton> m_defaultButton;
    QPointer<QPushButton> m_cancelButton;
};

} // namespace toolkit
