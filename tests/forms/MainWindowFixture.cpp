#include "tests/forms/MainWindowFixture.h"

#include <QGuiApplication>
#include <QTest>

namespace guitest {

void PrintTo(const PanelLook& look, std::ostream* os) {
    *os << "{\"" << look.caption.toStdString() << "\" " << look.color.name().toStdString() << "/"
        << look.fontColor.name().toStdString() << " " << look.fontSize << "pt"
        << (look.draggable ? " draggable" : "") << "}";
}

void PrintTo(const WindowLook& look, std::ostream* os) {
    *os << "\"" << look.title.toStdString() << "\" tiles";
    for (const PanelLook& tile : look.tiles)
        PrintTo(tile, os);
    *os << " answers";
    for (const PanelLook& answer : look.answers)
        PrintTo(answer, os);
    *os << " OK " << look.okEnabled << " Clear " << look.clearEnabled << " history ["
        << look.history.join(QStringLiteral(" | ")).toStdString() << "] row " << look.currentRow;
}

PanelLook lookOf(const toolkit::Panel* panel) {
    return {panel->caption(), panel->color(), panel->fontColor(), panel->fontSize(),
            panel->dragMode() == toolkit::Panel::DragMode::Automatic};
}

QStringList historyOf(const forms::TfrmMain& frmMain) {
    QStringList lines;
    for (int row = 0; row < frmMain.lstHB->count(); ++row)
        lines << frmMain.lstHB->item(row)->text();
    return lines;
}

WindowLook lookOf(const forms::TfrmMain& frmMain) {
    WindowLook look;
    for (std::size_t i = 0; i < look.tiles.size(); ++i)
        look.tiles[i] = lookOf(frmMain.pnl[i]);
    for (std::size_t i = 0; i < look.answers.size(); ++i)
        look.answers[i] = lookOf(frmMain.pnlAns[i]);
    look.okEnabled = frmMain.cmdOk->isEnabled();
    look.clearEnabled = frmMain.cmdClear->isEnabled();
    look.title = frmMain.windowTitle();
    look.history = historyOf(frmMain);
    look.currentRow = frmMain.lstHB->currentRow();
    return look;
}

void MainWindowTest::SetUp() {
    frmMain = std::make_unique<forms::TfrmMain>(draws);
    frmAns = new forms::TfrmAns(frmMain.get());
    fAbout = new forms::TfAbout(frmMain.get());
    frmMain->attachDialogs(frmAns, fAbout);
    frmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmMain.get()));
}

void MainWindowTest::TearDown() {
    modals.finish();
    if (frmMain != nullptr)
        releaseHeldButtons(frmMain->client());
    frmMain.reset();
    // A drag that is over gives the cursor back.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    while (QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

void MainWindowTest::startGame(std::initializer_list<std::int32_t> secretDraws) {
    draws.append(secretDraws);
    QTest::mouseClick(frmMain->cmdStart, Qt::LeftButton);
}

void MainWindowTest::place(const char* guess) {
    for (int number = 1; number <= 4; ++number)
        dragAndDrop(tile(guess[number - 1] - '0'), slot(number));
}

SeenModal MainWindowTest::submit() {
    const std::size_t before = modals.seen().size();
    modals.expect(ModalAnswerer::resultClickOk());
    QTest::mouseClick(frmMain->cmdOk, Qt::LeftButton);
    EXPECT_TRUE(modals.allAnswered());
    if (modals.seen().size() != before + 1) {
        ADD_FAILURE() << "OK showed no result dialog";
        return {};
    }
    return modals.seen().back();
}

} // namespace guitest
