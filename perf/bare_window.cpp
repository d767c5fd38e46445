// A bare Qt 6 Widgets window: the baseline the game is compared with by scripts/bench.sh.
// One QMainWindow, a menu bar holding one menu, a QLabel as central widget, title "Bare".
//
// With KADRELO_QUIT_AFTER_FIRST_PAINT=1 in the environment it quits as soon as the main
// window has received its first paint event, so that an instruction count under callgrind
// covers start-up up to the first paint (plus the shutdown).

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// Quits the event loop once, right after the first paint event of the watched widget.
class QuitAfterFirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_fired && event->type() == QEvent::Paint) {
            m_fired = true;
            // Posted, so that the paint in progress completes and reaches the screen first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_fired = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&File"));
    menu->addAction(QStringLiteral("&Quit"), &app, &QCoreApplication::quit);
    window.setCentralWidget(new QLabel(QStringLiteral("Bare Qt 6 window"), &window));
    window.resize(640, 480);

    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIntValue("KADRELO_QUIT_AFTER_FIRST_PAINT") == 1) {
        window.installEventFilter(&quitter);
    }

    window.show();
    return app.exec();
}
