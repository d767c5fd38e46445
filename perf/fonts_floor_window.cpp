// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The fonts floor: the bare window of bare_window.cpp plus what any window of the game must show,
// Japanese text in IPAPGothic (a Japanese menu and label) and digits in bold Comic Neue. What
// it costs over the bare window is the price of those two fonts, which the game cannot avoid;
// scripts/bench.sh compares the game with it as well as with the bare window.
//
// With KADRELO_QUIT_AFTER_FIRST_PAINT=1 in the environment it quits as soon as the main
// window has received its first paint event, like the bare window.

#include "perf/QuitAfterFirstPaint.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

QFont pixelFont(const QString& family, int pixelHeight, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The game's sizes: its UI text at 12 px, the digits of its tiles at 24 px, bold.
    QApplication::setFont(pixelFont(QStringLiteral("IPAPGothic"), 12, false));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Fonts floor"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("ゲーム(&G)"));
    menu->addAction(QStringLiteral("終了(&X)"), &app, &QCoreApplication::quit);
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(QStringLiteral("日本語のラベル"), central));
    auto* digits = new QLabel(QStringLiteral("1234567890"), central);
    digits->setFont(pixelFont(QStringLiteral("Comic Neue"), 24, true));
    layout->addWidget(digits);
    window.setCentralWidget(central);
    window.resize(640, 480);

    perf::quitAfterFirstPaintIfAsked(window);

    window.show();
    return QApplication::exec();
}
