// A dialog shown modally over the main window. Enter presses its default (or focused) button;
// Esc presses its cancel button and does nothing without one. A close by the window manager
// can be routed to a handler of the form's own.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace toolkit {

class ModalForm : public QDialog {
    Q_OBJECT

public:
    using CloseRequest = std::function<void()>;

    // A dialog with a fixed client size; `sizeable` leaves it resizable by its border.
    ModalForm(int clientWidth, int clientHeight, bool sizeable, QWidget* parent = nullptr);

    // Shows the form modally, centred on the screen, and returns its result once it closes.
    int showModal();

    void setCancelButton(QPushButton* button) { m_cancelButton = button; }
    // Called instead of a plain rejection when the window manager closes the form.
    void setOnCloseRequest(CloseRequest request) { m_onCloseRequest = std::move(request); }

    void reject() override;

protected:
    // Called by showModal() before the form is placed; a form can fit itself to its contents.
    virtual void aboutToShow() {}
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QPushButton> m_cancelButton;
    CloseRequest m_onCloseRequest;
};

} // namespace toolkit
