// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The in-application drag of a Panel: when it starts, where it lands, what ends it early, and
// the cursor it shows.
#include "tests/support/Input.h"
#include "toolkit/DragTarget.h"
#include "toolkit/Panel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace guitest {
namespace {

using toolkit::Panel;

// A window that accepts drags on its background, with a source panel, a target panel, a button
// and a label (neither of which is a drag target) and a line edit to hold the keyboard focus.
class PanelDragTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<toolkit::DragArea>();
        window->setFixedSize(300, 120);
        source = new Panel(window.get());
        source->setGeometry(10, 10, 40, 40);
        source->setCaption(QStringLiteral("S"));
        target = new Panel(window.get());
        target->setGeometry(200, 10, 40, 40);
        button = new QPushButton(QStringLiteral("B"), window.get());
        button->setGeometry(10, 70, 60, 30);
        label = new QLabel(QStringLiteral("L"), window.get());
        label->setGeometry(100, 70, 60, 30);
        edit = new QLineEdit(window.get());
        edit->setGeometry(200, 70, 80, 30);

        const auto acceptPanels = [](QWidget* from) {
            return qobject_cast<Panel*>(from) != nullptr;
        };
        window->setOnDragOver(acceptPanels);
        QObject::connect(window.get(), &toolkit::DragArea::dropped, [this](QWidget* from) {
            drops.push_back({window.get(), from});
        });
        target->setOnDragOver(acceptPanels);
        QObject::connect(target, &Panel::dropped, [this](QWidget* from) {
            drops.push_back({target, from});
        });
        QObject::connect(source, &Panel::mouseDown,
                         [this](Qt::MouseButtons buttons) { mouseDowns.push_back(buttons); });

        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        edit->setFocus();
    }

    void TearDown() override {
        releaseHeldButtons(window.get());
        window.reset();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        while (QGuiApplication::overrideCursor() != nullptr)
            QGuiApplication::restoreOverrideCursor();
    }

    Qt::CursorShape cursor() const {
        const QCursor* c = QGuiApplication::overrideCursor();
        return c != nullptr ? c->shape() : Qt::ArrowCursor;
    }

    struct Drop {
        QWidget* on;
        QWidget* from;
        bool operator==(const Drop&) const = default;
    };

    std::unique_ptr<toolkit::DragArea> window;
    Panel* source = nullptr;
    Panel* target = nullptr;
    QPushButton* button = nullptr;
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
    std::vector<Drop> drops;
    std::vector<Qt::MouseButtons> mouseDowns;
};

TEST_F(PanelDragTest, DropOnAnAcceptingPanelHandsItTheSource) {
    dragAndDrop(source, target);
    EXPECT_EQ(drops, (std::vector<Drop>{{target, source}}));
    EXPECT_TRUE(mouseDowns.empty());
    EXPECT_EQ(Panel::dragged(), nullptr);
}

// The same drag through the platform, as real input comes: the press lands on the source and
// Qt's implicit grab carries the moves and the release to it.
TEST_F(PanelDragTest, DragThroughThePlatformLandsToo) {
    QWindow* handle = window->windowHandle();
    const auto at = [&](QWidget* w) {
        return handle->mapFromGlobal(w->mapToGlobal(w->rect().center()));
    };
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at(source));
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(handle, at(source) + (at(target) - at(source)) * step / 4);
    EXPECT_EQ(Panel::dragged(), source);
    EXPECT_EQ(cursor(), Qt::DragMoveCursor);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at(target));

    EXPECT_EQ(drops, (std::vector<Drop>{{target, source}}));
}

enum class Over { Background, Button, Label, Source, Outside };

struct Hover {
    const char* name;
    Over over;
    QPoint local;
    Qt::CursorShape cursor;
    bool dropsOnWindow;
};

void PrintTo(const Hover& c, std::ostream* os) {
    *os << c.name;
}

class HoverTest : public PanelDragTest, public ::testing::WithParamInterface<Hover> {
protected:
    QWidget* widget(Over over) const {
        switch (over) {
        case Over::Background:
            return window.get();
        case Over::Button:
            return button;
        case Over::Label:
            return label;
        case Over::Outside:
            return window.get();
        case Over::Source:
            break;
        }
        return source;
    }
};

// Only the widget right under the mouse decides: a button or label on an accepting background
// refuses the drag.
TEST_P(HoverTest, CursorAndDropFollowTheWidgetUnderTheMouse) {
    PanelDrag drag(source);
    QWidget* over = widget(GetParam().over);
    // Out over the background first, so that the drag has begun wherever it goes next.
    drag.moveTo(window.get(), {120, 30});
    drag.moveTo(over, GetParam().local);
    EXPECT_EQ(cursor(), GetParam().cursor);
    drag.release();

    if (GetParam().dropsOnWindow)
        EXPECT_EQ(drops, (std::vector<Drop>{{window.get(), source}}));
    else
        EXPECT_TRUE(drops.empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, HoverTest,
    ::testing::Values(
        Hover{"Background", Over::Background, {120, 30}, Qt::DragMoveCursor, true},
        Hover{"Button", Over::Button, {-1, -1}, Qt::ForbiddenCursor, false},
        Hover{"Label", Over::Label, {-1, -1}, Qt::ForbiddenCursor, false},
        // A panel with no drag-over handler refuses, itself included.
        Hover{"BackOnTheSource", Over::Source, {-1, -1}, Qt::ForbiddenCursor, false},
        // Right of the 300-pixel-wide window, where no window is.
        Hover{"OutsideTheWindow", Over::Outside, {350, 60}, Qt::ForbiddenCursor, false}),
    [](const ::testing::TestParamInfo<Hover>& info) { return std::string(info.param.name); });

TEST_F(PanelDragTest, AcceptingTargetWithoutDropHandlerTakesNothing) {
    QObject::disconnect(target, &Panel::dropped, nullptr, nullptr);
    PanelDrag drag(source);
    drag.moveTo(target);
    EXPECT_EQ(cursor(), Qt::DragMoveCursor);
    drag.release();
    EXPECT_TRUE(drops.empty());
}

TEST_F(PanelDragTest, MoveWithinTheDragDistanceIsAClick) {
    PanelDrag drag(source);
    drag.moveTo(source, source->rect().center() + QPoint(QApplication::startDragDistance() - 1, 0));
    EXPECT_EQ(Panel::dragged(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    drag.release();
    EXPECT_TRUE(drops.empty());
}

TEST_F(PanelDragTest, ManualPanelReportsPressesAndDoesNotDrag) {
    source->setDragMode(Panel::DragMode::Manual);
    dragAndDrop(source, target);
    EXPECT_TRUE(drops.empty());
    ASSERT_EQ(mouseDowns.size(), 1u);
    EXPECT_EQ(mouseDowns[0], Qt::MouseButtons(Qt::LeftButton));
}

TEST_F(PanelDragTest, TurningManualBeforeTheDragStartsPreventsIt) {
    PanelDrag drag(source);
    source->setDragMode(Panel::DragMode::Manual);
    drag.dropOn(target);
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(Panel::dragged(), nullptr);
}

TEST_F(PanelDragTest, RightPressIsReportedWithTheButtonsHeld) {
    QTest::mouseClick(source, Qt::RightButton);
    ASSERT_EQ(mouseDowns.size(), 1u);
    EXPECT_TRUE(mouseDowns[0].testFlag(Qt::RightButton));
}

// Whatever ends a drag early: no drop, the cursor back, the keys back.
struct Interruption {
    const char* name;
    std::function<void(Panel* source)> interrupt;
};

void PrintTo(const Interruption& c, std::ostream* os) {
    *os << c.name;
}

class InterruptionTest : public PanelDragTest,
                         public ::testing::WithParamInterface<Interruption> {};

TEST_P(InterruptionTest, EndsTheDragWithoutADrop) {
    PanelDrag drag(source);
    drag.moveTo(target);
    ASSERT_EQ(Panel::dragged(), source);

    GetParam().interrupt(source);

    EXPECT_EQ(Panel::dragged(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    drag.dropOn(target);
    EXPECT_TRUE(drops.empty());
    // Keys reach the focus widget again.
    keyClick(edit, Qt::Key_X);
    EXPECT_EQ(edit->text(), QStringLiteral("x"));
}

INSTANTIATE_TEST_SUITE_P(Ways, InterruptionTest,
                         ::testing::Values(Interruption{"Esc",
                                                        [](Panel* p) {
                                                            keyClick(p, Qt::Key_Escape);
                                                        }},
                                           Interruption{"RightButton",
                                                        [](Panel* p) {
                                                            QTest::mousePress(p, Qt::RightButton);
                                                            QTest::mouseRelease(p, Qt::RightButton);
                                                        }},
                                           Interruption{"SourceDisabled",
                                                        [](Panel* p) {
                                                            p->setEnabled(false);
                                                        }},
                                           Interruption{"SourceHidden",
                                                        [](Panel* p) {
                                                            p->hide();
                                                        }},
                                           Interruption{"Cancelled",
                                                        [](Panel* p) {
                                                            p->cancelDrag();
                                                        }}),
                         [](const ::testing::TestParamInfo<Interruption>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PanelDragTest, KeysDuringADragAreSwallowed) {
    PanelDrag drag(source);
    drag.moveTo(target);
    keyClick(edit, Qt::Key_X);
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(Panel::dragged(), source);
    drag.release();
    EXPECT_EQ(drops.size(), 1u);
}

TEST_F(PanelDragTest, DestroyingTheSourceEndsTheDrag) {
    {
        PanelDrag drag(source);
        drag.moveTo(target);
        delete source;
        source = nullptr;
        EXPECT_EQ(Panel::dragged(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    keyClick(edit, Qt::Key_X);
    EXPECT_EQ(edit->text(), QStringLiteral("x"));
}

// The target under a point of the dragged panel is looked up in the panel's own window: the
// widget right under it answers, the window where no child is, nothing outside the window.
TEST_F(PanelDragTest, TargetUnderAPointIsFoundInThePanelsWindow) {
    const auto at = [this](const QWidget* over, QPoint inOver) {
        return toolkit::DragTarget::at(
            source, source->mapFrom(window.get(), over->mapTo(window.get(), inOver)));
    };
    EXPECT_EQ(at(target, {5, 5}), static_cast<toolkit::DragTarget*>(target));
    EXPECT_EQ(at(source, {5, 5}), static_cast<toolkit::DragTarget*>(source));
    EXPECT_EQ(at(button, {5, 5}), nullptr);
    EXPECT_EQ(at(label, {5, 5}), nullptr);
    EXPECT_EQ(at(window.get(), {150, 40}), static_cast<toolkit::DragTarget*>(window.get()));
    EXPECT_EQ(at(window.get(), {299, 119}), static_cast<toolkit::DragTarget*>(window.get()));
    EXPECT_EQ(at(window.get(), {300, 40}), nullptr);
    EXPECT_EQ(at(window.get(), {150, -1}), nullptr);
    EXPECT_EQ(at(window.get(), {-1, 40}), nullptr);
    // A hidden panel is not there: the window under it answers.
    target->hide();
    EXPECT_EQ(at(target, {5, 5}), static_cast<toolkit::DragTarget*>(window.get()));
}

} // namespace
} // namespace guitest
