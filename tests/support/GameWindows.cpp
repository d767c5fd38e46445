#include "tests/support/GameWindows.h"

#include "tests/support/Input.h"
#include "tests/support/Named.h"

#include <QTest>

namespace guitest {

GameWindows::GameWindows(kadrelo::DrawSource& draws)
    : m_frmMain(std::make_unique<forms::TfrmMain>(draws)),
      m_frmAns(new forms::TfrmAns(m_frmMain.get())), m_fAbout(new forms::TfAbout(m_frmMain.get())) {
    m_frmMain->attachDialogs(m_frmAns, m_fAbout);
    const QWidget* w = m_frmMain.get();
    for (int digit = 0; digit < kadrelo::Board::tileCount; ++digit)
        m_tiles.at(static_cast<std::size_t>(digit)) =
            namedIn<toolkit::Panel>(w, QStringLiteral("pnl%1").arg(digit));
    for (int index = 0; index < kadrelo::Board::slotCount; ++index)
        m_slots.at(static_cast<std::size_t>(index)) =
            namedIn<toolkit::Panel>(w, QStringLiteral("pnlAns%1").arg(index + 1));
    // The result dialog has a cmdOk of its own.
    m_ok = namedIn<QPushButton>(w, QStringLiteral("cmdOk"));
    m_clear = namedIn<QPushButton>(w, QStringLiteral("cmdClear"));
    m_start = namedIn<QPushButton>(w, QStringLiteral("cmdStart"));
    m_history = namedIn<QListWidget>(w, QStringLiteral("lstHB"));
    m_timer = named<QTimer>(w, QStringLiteral("Timer1"));
    m_lblAns = named<QLabel>(m_frmAns, QStringLiteral("lblAns"));
}

GameWindows::~GameWindows() {
    releaseHeldButtons(board());
}

bool GameWindows::show() {
    m_frmMain->show();
    return QTest::qWaitForWindowExposed(m_frmMain.get());
}

toolkit::Panel* GameWindows::tile(int digit) const {
    return m_tiles.at(static_cast<std::size_t>(digit));
}

toolkit::Panel* GameWindows::slot(int index) const {
    return m_slots.at(static_cast<std::size_t>(index));
}

QWidget* GameWindows::board() const {
    return m_tiles.front()->parentWidget();
}

QMenu* GameWindows::menu(const char* name) const {
    return named<QMenu>(m_frmMain.get(), QString::fromLatin1(name));
}

QAction* GameWindows::action(const char* name) const {
    return named<QAction>(m_frmMain.get(), QString::fromLatin1(name));
}

} // namespace guitest
