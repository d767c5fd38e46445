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

toolkit::Panel* tileOf(const forms::TfrmMain& w, int digit) {
    return named<toolkit::Panel>(w.client(), QStringLiteral("pnl%1").arg(digit));
}

toolkit::Panel* slotOf(const forms::TfrmMain& w, int number) {
    return named<toolkit::Panel>(w.client(), QStringLiteral("pnlAns%1").arg(number));
}

QPushButton* buttonOf(const forms::TfrmMain& w, const char* name) {
    // The board's buttons; the result dialog, a window of its own, has a cmdOk too.
    return named<QPushButton>(w.client(), QString::fromLatin1(name));
}

QListWidget* listOf(const forms::TfrmMain& w) {
    return named<QListWidget>(w.client(), QStringLiteral("lstHB"));
}

QMenu* menuOf(const forms::TfrmMain& w, const char* name) {
    return named<QMenu>(&w, QString::fromLatin1(name));
}

QAction* actionOf(const forms::TfrmMain& w, const char* name) {
    return named<QAction>(&w, QString::fromLatin1(name));
}

QTimer* timerOf(const forms::TfrmMain& w) {
    return named<QTimer>(&w, QStringLiteral("Timer1"));
}

PanelLook lookOf(const toolkit::Panel* panel) {
    return {panel->caption(), panel->color(), panel->fontColor(), panel->fontSize(),
            panel->dragMode() == toolkit::Panel::DragMode::Automatic};
}

QStringList historyOf(const forms::TfrmMain& frmMain) {
    QStringList lines;
    const QListWidget* list = listOf(frmMain);
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

WindowLook lookOf(const forms::TfrmMain& frmMain) {
    WindowLook look;
    for (std::size_t i = 0; i < look.tiles.size(); ++i)
        look.tiles[i] = lookOf(tileOf(frmMain, static_cast<int>(i)));
    for (std::size_t i = 0; i < look.answers.size(); ++i)
        look.answers[i] = lookOf(slotOf(frmMain, static_cast<int>(i) + 1));
    look.okEnabled = buttonOf(frmMain, "cmdOk")->isEnabled();
    look.clearEnabled = buttonOf(frmMain, "cmdClear")->isEnabled();
    look.title = frmMain.windowTitle();
    look.history = historyOf(frmMain);
    look.currentRow = listOf(frmMain)->currentRow();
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
    QTest::mouseClick(cmdStart(), Qt::LeftButton);
}

void MainWindowTest::place(const char* guess) {
    for (int number = 1; number <= 4; ++number)
        dragAndDrop(tile(guess[number - 1] - '0'), slot(number));
}

SeenModal MainWindowTest::submit() {
    const std::size_t before = modals.seen().size();
    modals.expect(ModalAnswerer::resultClickOk());
    QTest::mouseClick(cmdOk(), Qt::LeftButton);
    EXPECT_TRUE(modals.allAnswered());
    if (modals.seen().size() != before + 1) {
        ADD_FAILURE() << "OK showed no result dialog";
        return {};
    }
    return modals.seen().back();
}

} // namespace guitest
