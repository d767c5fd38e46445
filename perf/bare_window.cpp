// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// A bare Qt 6 Widgets window: the baseline the game is compared with by scripts/bench.sh.
// One QMainWindow, a menu bar holding one menu, a QLabel as central widget, title "Bare".
//
// With KADRELO_QUIT_AFTER_FIRST_PAINT=1 in the environment it quits as soon as the main
// window has received its first paint event (perf/QuitAfterFirstPaint.h, as the game does).

#include "perf/QuitAfterFirstPaint.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&File"));
    menu->addAction(QStringLiteral("&Quit"), &app, &QCoreApplication::quit);
    window.setCentralWidget(new QLabel(QStringLiteral("Bare Qt 6 window"), &window));
    window.resize(640, 480);

    perf::quitAfterFirstPaintIfAsked(window);

    window.show();
    return QApplication::exec();
}
