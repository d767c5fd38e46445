// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// A held key acts once: the filter the application installs (as the game does) drops the
// repeats of every key but Backspace and the keys that move, whether Qt marks them as repeats or
// they come as X sends them, a release and a press at the same server time. A key pressed again
// by hand, and keys a program makes up, always pass.
#include "toolkit/HeldKeys.h"
#include "tests/support/Input.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// Counts the key presses that reach it.
class KeyCounter : public QWidget {
public:
    std::vector<int> pressed;

protected:
    void keyPressEvent(QKeyEvent* event) override { pressed.push_back(event->key()); }
};

class HeldKeyFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        widget.activateWindow();
        widget.setFocus();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == &widget; }));
    }

    // A key event as the X server sends it: a scan code, and the server's time.
    void send(QEvent::Type type, Qt::Key key, quint32 scanCode, quint64 time,
              bool autoRepeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0, QString(), autoRepeat);
        event.setTimestamp(time);
        QApplication::sendEvent(&widget, &event);
    }

    KeyCounter widget;
};

struct Held {
    const char* name;
    Qt::Key key;
    bool repeats;
};

void PrintTo(const Held& c, std::ostream* os) {
    *os << c.name;
}

class HeldKeyTest : public HeldKeyFilterTest, public ::testing::WithParamInterface<Held> {};

TEST_P(HeldKeyTest, ActsOnceUnlessItMovesOrTakesBack) {
    const Held& c = GetParam();
    EXPECT_EQ(toolkit::HeldKeyFilter::repeats(c.key), c.repeats);
    const std::size_t expected = c.repeats ? 4 : 1;

    // Repeats Qt recognises.
    send(QEvent::KeyPress, c.key, 36, 1000);
    for (quint64 time = 1040; time < 1160; time += 40) {
        send(QEvent::KeyRelease, c.key, 36, time, true);
        send(QEvent::KeyPress, c.key, 36, time, true);
    }
    send(QEvent::KeyRelease, c.key, 36, 1200);
    EXPECT_EQ(widget.pressed.size(), expected) << "repeats marked by Qt";

    // Repeats Qt took for real presses: a release and a press at one server time.
    widget.pressed.clear();
    send(QEvent::KeyPress, c.key, 36, 2000);
    for (quint64 time = 2040; time < 2160; time += 40) {
        send(QEvent::KeyRelease, c.key, 36, time);
        send(QEvent::KeyPress, c.key, 36, time);
    }
    send(QEvent::KeyRelease, c.key, 36, 2200);
    EXPECT_EQ(widget.pressed.size(), expected) << "repeats as X sends them";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HeldKeyTest,
    ::testing::Values(Held{"Enter", Qt::Key_Return, false}, Held{"Space", Qt::Key_Space, false},
                      Held{"Digit", Qt::Key_5, false}, Held{"F2", Qt::Key_F2, false},
                      Held{"Backspace", Qt::Key_Backspace, true}, Held{"Down", Qt::Key_Down, true},
                      Held{"Tab", Qt::Key_Tab, true}),
    [](const ::testing::TestParamInfo<Held>& info) { return std::string(info.param.name); });

TEST_F(HeldKeyFilterTest, APressByHandOrByAProgramAlwaysActs) {
    // Pressed again a moment after its release: a second press.
    send(QEvent::KeyPress, Qt::Key_Return, 36, 1000);
    send(QEvent::KeyRelease, Qt::Key_Return, 36, 1100);
    send(QEvent::KeyPress, Qt::Key_Return, 36, 1180);
    // A release of another key at the same time does not make this one a repeat.
    send(QEvent::KeyRelease, Qt::Key_5, 14, 1300);
    send(QEvent::KeyPress, Qt::Key_Return, 36, 1300);
    // Made up by a program: no scan code, whatever its time.
    send(QEvent::KeyRelease, Qt::Key_Return, 0, 1400);
    send(QEvent::KeyPress, Qt::Key_Return, 0, 1400);
    EXPECT_EQ(widget.pressed.size(), 4U);
}

TEST_F(HeldKeyFilterTest, AHeldShortcutTriggersOnce) {
    QAction action(&widget);
    action.setShortcut(Qt::Key_F2);
    widget.addAction(&action);
    int triggered = 0;
    QObject::connect(&action, &QAction::triggered, [&triggered] { ++triggered; });

    // Through the window, as the keyboard sends it: shortcuts are looked up on the way.
    QWindow* window = widget.windowHandle();
    QTest::keyPress(window, Qt::Key_F2);
    guitest::keyRepeats(&widget, Qt::Key_F2, 3);
    QTest::keyRelease(window, Qt::Key_F2);
    EXPECT_EQ(triggered, 1);
    // Pressed again, it triggers again.
    QTest::keyClick(window, Qt::Key_F2);
    EXPECT_EQ(triggered, 2);
}

} // namespace
