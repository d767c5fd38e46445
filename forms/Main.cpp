#include "forms/Main.h"

#include "forms/About.h"
#include "forms/Ans.h"
#include "forms/AppIcon.h"
#include "forms/Palette.h"
#include "rules/GameTexts.h"
#include "toolkit/Fonts.h"
#include "toolkit/MessageBox.h"

#include <QKeyEvent>
#include <QMenuBar>

namespace forms {

namespace {

using kadrelo::Board;
using kadrelo::DragMode;
using kadrelo::PanelState;
using toolkit::Panel;

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void renderPanel(Panel* panel, const PanelState& state) {
    panel->setCaption(QString::fromStdString(state.caption));
    panel->setColor(toQColor(state.color));
    panel->setFontColor(toQColor(state.fontColor));
    panel->setFontSize(state.fontSize);
    panel->setDragMode(state.dragMode == DragMode::dmAutomatic ? Panel::DragMode::Automatic
                                                               : Panel::DragMode::Manual);
}

} // namespace

TfrmMain::TfrmMain(kadrelo::DrawSource& draws, QWidget* parent)
    : toolkit::MainForm(394, 149, parent), m_game(draws) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(qs(kadrelo::texts::idleTitle));
    setWindowIcon(appIcon());
    setFont(toolkit::uiFont(12));
    QPalette pal = client()->palette();
    pal.setColor(QPalette::Window, toQColor(clGreen));
    client()->setPalette(pal);

    createBoard();
    createButtons();
    createMenu();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);

    setOnCloseQuery([this] { return FormCloseQuery(); });
    client()->setOnDragOver([this](QWidget* source) { return FormDragOver(source); });
    // The game is idle when the window first appears.
    FormCreate();
}

void TfrmMain::createBoard() {
    lstHB = new QListWidget(client());
    lstHB->setObjectName(QStringLiteral("lstHB"));
    lstHB->setGeometry(262, 10, 122, 128);
    lstHB->setAccessibleName(QStringLiteral("履歴"));

    const QFont tileFont = toolkit::digitFont(24, QFont::Bold);
    for (int index = 0; index < Board::slotCount; ++index) {
        auto* slot = new Panel(client());
        slot->setObjectName(QStringLiteral("pnlAns%1").arg(index + 1));
        slot->setTag(Board::firstSlotTag + index);
        slot->setGeometry(8 + 48 * index, 96, 41, 41);
        slot->setFont(toolkit::digitFont(29, QFont::Bold));
        slot->setOnDragOver([this](QWidget* source) { return FormDragOver(source); });
        slot->setOnDragDrop([this, slot](QWidget* source) { pnlAns1DragDrop(slot, source); });
        pnlAns[static_cast<std::size_t>(index)] = slot;
    }
    // Two rows of five: 1 to 5 above 6 to 9 and 0.
    for (int position = 0; position < Board::tileCount; ++position) {
        const int digit = (position + 1) % Board::tileCount;
        auto* tile = new Panel(client());
        tile->setObjectName(QStringLiteral("pnl%1").arg(digit));
        tile->setTag(digit);
        tile->setCaption(QString::number(digit));
        tile->setGeometry(13 + 35 * (position % 5), position < 5 ? 14 : 50, 35, 35);
        tile->setFont(tileFont);
        tile->setOnDragOver([this](QWidget* source) { return FormDragOver(source); });
        tile->setOnMouseDown(
            [this, tile](Qt::MouseButtons buttons) { pnl1MouseDown(tile, buttons); });
        pnl[static_cast<std::size_t>(digit)] = tile;
    }
}

void TfrmMain::createButtons() {
    auto makeButton = [this](const char* name, const QString& caption, QRect geometry) {
        auto* button = new QPushButton(caption, client());
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(geometry);
        return button;
    };
    cmdOk = makeButton("cmdOk", QStringLiteral("OK"), {200, 76, 57, 25});
    cmdClear = makeButton("cmdClear", QStringLiteral("クリア"), {200, 108, 57, 25});
    cmdStart = makeButton("cmdStart", QStringLiteral("スタート"), {200, 16, 57, 25});
    connect(cmdOk, &QPushButton::clicked, this, &TfrmMain::cmdOkClick);
    connect(cmdClear, &QPushButton::clicked, this, &TfrmMain::cmdClearClick);
    connect(cmdStart, &QPushButton::clicked, this, &TfrmMain::mnuStartClick);
    setDefaultButton(cmdStart);
    // Keyboard play works wherever the focus is among the window's controls.
    for (QWidget* focusable : {static_cast<QWidget*>(lstHB), static_cast<QWidget*>(cmdOk),
                               static_cast<QWidget*>(cmdClear), static_cast<QWidget*>(cmdStart)})
        focusable->installEventFilter(this);
    setCancelButton(cmdClear);
    // Tab runs through the history and the buttons only; the panels take no focus.
    setTabOrder(lstHB, cmdOk);
    setTabOrder(cmdOk, cmdClear);
    setTabOrder(cmdClear, cmdStart);
}

void TfrmMain::createMenu() {
    mnuGame = menuBar()->addMenu(QStringLiteral("ゲーム(&G)"));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    mnuStart = mnuGame->addAction(QStringLiteral("スタート(&S)"));
    mnuStart->setObjectName(QStringLiteral("mnuStart"));
    mnuStart->setShortcut(Qt::Key_F2);
    mnuGame->addSeparator()->setObjectName(QStringLiteral("N2"));
    mnuExit = mnuGame->addAction(QStringLiteral("Kadrelo の終了(&X)"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    mnuHelp = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuAbout = mnuHelp->addAction(QStringLiteral("バージョン情報(&A)..."));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    connect(mnuStart, &QAction::triggered, this, &TfrmMain::mnuStartClick);
    connect(mnuExit, &QAction::triggered, this, &TfrmMain::mnuExitClick);
    connect(mnuAbout, &QAction::triggered, this, &TfrmMain::mnuAboutClick);
}

void TfrmMain::attachDialogs(TfrmAns* frmAns, TfAbout* fAbout) {
    m_frmAns = frmAns;
    m_fAbout = fAbout;
    connect(m_frmAns, &TfrmAns::acknowledged, this, &TfrmMain::frmAnsAcknowledged);
    render();
}

void TfrmMain::FormCreate() {
    m_game.formCreate();
    render();
}

bool TfrmMain::FormDragOver(QWidget* source) const {
    const auto* panel = qobject_cast<const Panel*>(source);
    return panel != nullptr && Board::acceptsDrag(panel->tag());
}

void TfrmMain::pnlAns1DragDrop(Panel* target, QWidget* source) {
    const auto* panel = qobject_cast<const Panel*>(source);
    if (panel == nullptr)
        return;
    m_game.drop(target->tag(), panel->tag());
    render();
}

void TfrmMain::pnl1MouseDown(Panel* tile, Qt::MouseButtons buttons) {
    m_game.mouseDownOnTile(tile->tag(), buttons.testFlag(Qt::RightButton));
    render();
}

void TfrmMain::cmdClearClick() {
    m_game.clear();
    render();
}

void TfrmMain::mnuStartClick() {
    if (m_game.giveUpCondition()) {
        if (!toolkit::askYesNo(this, qs(kadrelo::texts::questionCaption),
                               qs(kadrelo::texts::askEndGame)))
            return;
        m_game.prepareReveal();
        showAns();
    }
    m_game.start();
    render();
}

void TfrmMain::cmdOkClick() {
    if (!m_game.submit())
        return;
    render();
    selectHistoryLine();
    showAns();
}

bool TfrmMain::FormCloseQuery() {
    if (!m_game.giveUpCondition())
        return true;
    if (!toolkit::askYesNo(this, qs(kadrelo::texts::questionCaption),
                           qs(kadrelo::texts::askEndGame)))
        return false;
    m_game.prepareReveal();
    showAns();
    return true;
}

void TfrmMain::mnuExitClick() {
    close();
}

void TfrmMain::mnuAboutClick() {
    if (m_fAbout != nullptr)
        m_fAbout->showModal();
}

bool TfrmMain::keyboardPlay(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        m_game.typeDigit(key - Qt::Key_0);
    } else if (key == Qt::Key_Backspace) {
        m_game.eraseLastDigit();
    } else {
        return false;
    }
    render();
    return true;
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    if (!keyboardPlay(event))
        toolkit::MainForm::keyPressEvent(event);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && keyboardPlay(static_cast<QKeyEvent*>(event)))
        return true;
    return toolkit::MainForm::eventFilter(watched, event);
}

void TfrmMain::showAns() {
    if (m_frmAns == nullptr) {
        frmAnsAcknowledged();
        return;
    }
    m_frmAns->setResult(QString::fromStdString(m_game.ansCaption()),
                        QString::fromStdString(m_game.ansLabel()));
    m_frmAns->showModal();
}

void TfrmMain::frmAnsAcknowledged() {
    m_game.acknowledge();
    render();
    selectHistoryLine();
}

void TfrmMain::Timer1Timer() {
    const bool lastTick = m_game.timerTick();
    render();
    if (!lastTick)
        return;
    if (toolkit::askYesNo(this, qs(kadrelo::texts::questionCaption),
                          qs(kadrelo::texts::askPlayAgain))) {
        mnuStartClick();
    } else {
        FormCreate();
    }
}

void TfrmMain::render() {
    const Board& board = m_game.board();
    const std::string guess = board.guessText();
    for (int digit = 0; digit < Board::tileCount; ++digit) {
        const PanelState& state = board.tile(digit);
        Panel* tile = pnl[static_cast<std::size_t>(digit)];
        renderPanel(tile, state);
        // Assistive technology hears what the tile is and whether it can be used.
        QString status = QStringLiteral("使用不可");
        if (state.dragMode == DragMode::dmAutomatic)
            status = QStringLiteral("使用可");
        else if (m_game.clearEnabled() && guess.find(state.caption) != std::string::npos)
            status = QStringLiteral("配置済み");
        // A mark the player put on the tile is said too, during a game.
        if (m_game.giveUpCondition() && state.color == kadrelo::clFuchsia)
            status += QStringLiteral("、マーク 赤紫");
        else if (m_game.giveUpCondition() && state.color == kadrelo::clBlack)
            status += QStringLiteral("、マーク 黒");
        tile->setAccessibleName(QStringLiteral("タイル %1（%2）").arg(digit).arg(status));
    }
    for (int index = 0; index < Board::slotCount; ++index) {
        const PanelState& state = board.slot(index);
        Panel* slot = pnlAns[static_cast<std::size_t>(index)];
        renderPanel(slot, state);
        const QString content =
            state.caption.empty() ? QStringLiteral("空") : QString::fromStdString(state.caption);
        slot->setAccessibleName(QStringLiteral("解答欄 %1（%2）").arg(index + 1).arg(content));
    }
    cmdOk->setEnabled(m_game.okEnabled());
    cmdClear->setEnabled(m_game.clearEnabled());
    renderHistory();
    // The result dialog shows what the game holds, also when it is open while a game starts.
    if (m_frmAns != nullptr)
        m_frmAns->setResult(QString::fromStdString(m_game.ansCaption()),
                            QString::fromStdString(m_game.ansLabel()));
    setWindowTitle(QString::fromStdString(m_game.caption()));
    if (m_game.timerEnabled() && !Timer1->isActive())
        Timer1->start();
    else if (!m_game.timerEnabled() && Timer1->isActive())
        Timer1->stop();
    setEnabled(m_game.windowEnabled());
}

void TfrmMain::renderHistory() {
    const auto& lines = m_game.lstHB();
    const auto shown = static_cast<std::size_t>(lstHB->count());
    bool prefixMatches = shown <= lines.size();
    for (std::size_t row = 0; prefixMatches && row < shown; ++row)
        prefixMatches = lstHB->item(static_cast<int>(row))->text().toStdString() == lines[row];
    if (!prefixMatches)
        lstHB->clear();
    for (auto row = static_cast<std::size_t>(lstHB->count()); row < lines.size(); ++row) {
        auto* item = new QListWidgetItem(QString::fromStdString(lines[row]), lstHB);
        item->setSizeHint(QSize(0, 12));
    }
}

void TfrmMain::selectHistoryLine() {
    // Only OK and the result dialog's OK move the selection; every other redraw leaves the line
    // the player may have clicked to look at where it is.
    lstHB->setCurrentRow(m_game.lstHBIndex());
    if (QListWidgetItem* current = lstHB->currentItem())
        lstHB->scrollToItem(current);
}

} // namespace forms
