// A label that reads as a link: blue, underlined, a pointing hand, and a click handler.
#pragma once

#include <QLabel>

namespace toolkit {

class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace toolkit
