// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// A dialog shown modally over the main window. Its controls sit on a client area of the size
// they were laid out for, centred in a window that is never narrower than minimumTitledWidth.
// Enter presses its default (or focused) button; Esc presses its cancel button and does nothing
// without one, never rejecting the form. A close by the window manager rejects it, as it does any
// QDialog: a form that must answer it otherwise overrides reject().
#pragma once

#include <QDialog>
#include <QPointer>
#include <QPushButton>

namespace toolkit {

class ModalForm : public QDialog {
    Q_OBJECT

public:
    // Window managers such as openbox and KWin keep an icon and minimise, maximise and close
    // buttons on every dialog and cut a title that does not fit between them: a dialog's title
    // of seven full-width characters ("あなたの負け！") needs about 200 px there, depending on
    // the manager's font. Every dialog is at least this wide, with room to spare for themes.
    static constexpr int minimumTitledWidth = 240;

    // Whether the player can resize the dialog by its border; never smaller than its client area.
    enum class Border { fixed, sizeable };

    // A dialog whose client area is clientWidth x clientHeight.
    ModalForm(int clientWidth, int clientHeight, Border border, QWidget* parent = nullptr);

    // The area the form's controls are placed on, at the positions they were laid out at.
    QWidget* client() const { return m_client; }

    // Shows the form modally, centred on the screen, and returns its result once it closes.
    int showModal();

    void setCancelButton(QPushButton* button) { m_cancelButton = button; }

protected:
    // Called by showModal() before the form is placed; a form can fit itself to its contents.
    virtual void aboutToShow() {}
    // Widens the client area, and the window with it when it no longer fits; for contents
    // that grew with the fonts of this machine.
    void setClientWidth(int width);
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* m_client;
    Border m_border;
    QPointer<QPushButton> m_cancelButton;
};

} // namespace toolkit
