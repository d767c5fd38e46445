// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The bare Qt 6 Widgets reference for the latency bench (perf/latency.py): the least each of the
// game's interactions can cost in a plain program, with nothing of the game's own.
//
//   - a digit key shows that digit in a label;
//   - the button "Open" opens a 154x87 modal dialog (a label and an OK button, Enter closes it);
//   - a press on the drawn "tile", moves and a release over the drawn "slot" paint the tile's
//     digit into the slot;
//   - the key B starts a 200 ms timer that repaints the slot 20 times, changing its colour;
//   - Esc empties the label and the slot.
//
// Once shown it prints where its controls are, relative to its window, one a line on standard
// output: "NAME X Y WIDTH HEIGHT" for label, tile, slot and open, then "ready".
//
// With --board it shows, in place of those controls, fourteen drawn squares where the game has
// its tiles and slots (two rows of five 35x35, four 41x41 below), each with a digit, and the key
// B repaints all fourteen 20 times: what the game's blink repaints, done the plain way. It then
// prints only "ready".
//
// After its 20th repaint a blinking puts its number in the window's title ("Bare interactions -
// blinked 1"), where the bench sees that it is over (the game opens its play-again question then).

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace {

// A square drawn by hand: a fill, a one-pixel frame and a caption.
class Square : public QWidget {
public:
    using QWidget::QWidget;

    void setCaption(const QString& caption) {
        if (caption == m_caption)
            return;
        m_caption = caption;
        update();
    }
    const QString& caption() const { return m_caption; }

    void setFill(const QColor& fill) {
        m_fill = fill;
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), m_fill);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.drawText(rect(), Qt::AlignCenter, m_caption);
    }

private:
    QString m_caption;
    QColor m_fill = Qt::white;
};

// The tile: a left press, moves and a release over the slot put its caption there.
class Tile : public Square {
public:
    Tile(Square* slot, QWidget* parent) : Square(parent), m_slot(slot) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        m_pressed = event->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!m_pressed || event->button() != Qt::LeftButton)
            return;
        m_pressed = false;
        const QPoint at = mapTo(parentWidget(), event->position().toPoint());
        if (m_slot->geometry().contains(at))
            m_slot->setCaption(caption());
    }

private:
    Square* m_slot;
    bool m_pressed = false;
};

class Window : public QMainWindow {
public:
    explicit Window(bool board)
        : m_title(board ? QStringLiteral("Bare board") : QStringLiteral("Bare interactions")) {
        setWindowTitle(m_title);
        QMenu* menu = menuBar()->addMenu(QStringLiteral("&File"));
        menu->addAction(QStringLiteral("&Quit"), qApp, &QCoreApplication::quit);

        auto* client = new QWidget(this);
        client->setFixedSize(394, 149);
        setCentralWidget(client);

        m_timer = new QTimer(this);
        m_timer->setInterval(200);
        connect(m_timer, &QTimer::timeout, this, &Window::blink);
        if (board) {
            for (int tile = 0; tile < 10; ++tile) {
                auto* square = new Square(client);
                square->setGeometry(13 + 35 * (tile % 5), tile < 5 ? 14 : 50, 35, 35);
                square->setCaption(QString::number((tile + 1) % 10));
                m_blinking.push_back(square);
            }
            for (int slot = 0; slot < 4; ++slot) {
                auto* square = new Square(client);
                square->setGeometry(8 + 48 * slot, 96, 41, 41);
                square->setCaption(QString::number(slot + 1));
                m_blinking.push_back(square);
            }
            return;
        }

        m_label = new QLabel(client);
        m_label->setGeometry(8, 14, 41, 41);
        m_label->setAlignment(Qt::AlignCenter);
        m_slot = new Square(client);
        m_slot->setGeometry(8, 96, 41, 41);
        m_blinking.push_back(m_slot);
        m_tile = new Tile(m_slot, client);
        m_tile->setGeometry(100, 14, 35, 35);
        m_tile->setCaption(QStringLiteral("5"));
        m_open = new QPushButton(QStringLiteral("Open"), client);
        m_open->setGeometry(200, 76, 57, 25);

        m_dialog = new QDialog(this);
        m_dialog->setWindowTitle(QStringLiteral("Result"));
        m_dialog->setFixedSize(154, 87);
        auto* text = new QLabel(QStringLiteral("1H2B"), m_dialog);
        text->setGeometry(8, 24, 137, 12);
        text->setAlignment(Qt::AlignCenter);
        auto* ok = new QPushButton(QStringLiteral("OK"), m_dialog);
        ok->setGeometry(40, 48, 73, 25);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, m_dialog, &QDialog::accept);
        connect(m_open, &QPushButton::clicked, m_dialog, &QDialog::exec);
    }

    // Where the controls are in the window, for the bench to aim at.
    void report() const {
        if (m_open == nullptr) {
            std::printf("ready\n");
            std::fflush(stdout);
            return;
        }
        for (const auto& [name, widget] :
             {std::pair{"label", static_cast<const QWidget*>(m_label)},
              std::pair{"tile", static_cast<const QWidget*>(m_tile)},
              std::pair{"slot", static_cast<const QWidget*>(m_slot)},
              std::pair{"open", static_cast<const QWidget*>(m_open)}}) {
            const QPoint at = widget->mapTo(this, QPoint(0, 0));
            std::printf("%s %d %d %d %d\n", name, at.x(), at.y(), widget->width(),
                        widget->height());
        }
        std::printf("ready\n");
        std::fflush(stdout);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key >= Qt::Key_0 && key <= Qt::Key_9 && m_label != nullptr) {
            m_label->setText(QString(QChar('0' + (key - Qt::Key_0))));
        } else if (key == Qt::Key_Escape && m_label != nullptr) {
            m_label->clear();
            m_slot->setCaption(QString());
        } else if (key == Qt::Key_B && !m_timer->isActive()) {
            m_ticks = 0;
            m_timer->start();
        } else {
            QMainWindow::keyPressEvent(event);
        }
    }

private:
    void blink() {
        ++m_ticks;
        for (Square* square : m_blinking)
            square->setFill(m_ticks % 2 == 1 ? QColor(255, 255, 0) : QColor(Qt::white));
        if (m_ticks == 20) {
            m_timer->stop();
            setWindowTitle(m_title + QStringLiteral(" - blinked %1").arg(++m_blinkings));
        }
    }

    QLabel* m_label = nullptr;
    Square* m_slot = nullptr;
    Tile* m_tile = nullptr;
    QPushButton* m_open = nullptr;
    QDialog* m_dialog = nullptr;
    QTimer* m_timer = nullptr;
    QString m_title;
    int m_blinkings = 0;
    // What the key B repaints: the slot, or the fourteen squares of the board.
    std::vector<Square*> m_blinking;
    int m_ticks = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool board = QApplication::arguments().contains(QStringLiteral("--board"));
    Window window(board);
    window.show();
    window.report();
    return QApplication::exec();
}
