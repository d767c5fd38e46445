// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The About box shows the version the build gives it, not one typed into the box: this test is
// built from forms/About.cpp against a stand-in kadrelo/Version.h that names another version
// than the game's (tests/forms/CMakeLists.txt), and reads the box as a player sees it.
#include "forms/About.h"
#include "tests/support/Named.h"

#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace guitest {
namespace {

TEST(AboutVersionTest, ShowsTheVersionTheBuildGives) {
    forms::TfAbout about;
    const QLabel* version = named<QLabel>(&about, QStringLiteral("Label4"));
    // What the player sees while the box is up, read once it shows; then OK.
    QString shown;
    bool visible = false;
    bool whole = false;
    QTimer::singleShot(0, &about, [&] {
        shown = version->text();
        visible = version->isVisible();
        // Whole: as wide as its text, inside the box (which grows for a longer version).
        whole = version->width() >= version->sizeHint().width() &&
                about.rect().contains(QRect(version->mapTo(&about, QPoint(0, 0)), version->size()));
        about.accept();
    });
    about.showModal();

    EXPECT_EQ(shown.toStdString(), "Version " KADRELO_STAND_IN_VERSION);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(whole);
}

} // namespace
} // namespace guitest
