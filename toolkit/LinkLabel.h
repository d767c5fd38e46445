// A label that reads as a link: underlined, a pointing hand, a click handler, and blue. The
// blue is pure #0000FF wherever that reads; on a dark palette, where it would not, it is the
// palette's own link colour, or a lighter blue, whichever first reads against the window.
#pragma once

#include <QColor>
#include <QLabel>

namespace toolkit {

// The contrast of two colours as the web's accessibility guidelines define it, from 1 (the
// same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

class LinkLabel : public QLabel {
    Q_OBJECT

public:
    // The contrast a link needs against its background to be read comfortably.
    static constexpr double readableContrast = 4.5;

    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    // The colour a link is drawn in on this palette's window background.
    static QColor colourOn(const QPalette& palette);

signals:
    void clicked();

protected:
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Follows the palette the label inherits, which changes with the desktop's theme.
    void applyColour();
};

} // namespace toolkit
