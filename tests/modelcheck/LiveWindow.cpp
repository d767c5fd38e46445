#include "tests/modelcheck/LiveWindow.h"

#include "forms/About.h"
#include "forms/Ans.h"
#include "tests/support/Input.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <stdexcept>

namespace formsmodel {

// ---------------------------------------------------------------------------------------------
// The widgets

namespace {

template <typename W>
W* named(const QObject* parent, const QString& name,
         Qt::FindChildOptions options = Qt::FindChildrenRecursively) {
    W* found = parent->findChild<W*>(name, options);
    if (found == nullptr)
        throw std::runtime_error("the main window has no " + name.toStdString());
    return found;
}

} // namespace

MainWidgets MainWidgets::find(const forms::TfrmMain& frmMain) {
    // The board and the buttons live in the client area; the result dialog, a child of the main
    // window, has a cmdOk of its own.
    const QWidget* client = frmMain.client();
    MainWidgets w;
    for (int digit = 0; digit < oracle::tileCount; ++digit)
        w.tiles[static_cast<std::size_t>(digit)] =
            named<toolkit::Panel>(client, QStringLiteral("pnl%1").arg(digit));
    for (int index = 0; index < oracle::slotCount; ++index)
        w.slotPanels[static_cast<std::size_t>(index)] =
            named<toolkit::Panel>(client, QStringLiteral("pnlAns%1").arg(index + 1));
    w.history = named<QListWidget>(client, QStringLiteral("lstHB"));
    w.ok = named<QPushButton>(client, QStringLiteral("cmdOk"));
    w.clear = named<QPushButton>(client, QStringLiteral("cmdClear"));
    w.start = named<QPushButton>(client, QStringLiteral("cmdStart"));
    w.timer = named<QTimer>(&frmMain, QStringLiteral("Timer1"), Qt::FindDirectChildrenOnly);
    w.frmAns = named<QWidget>(&frmMain, QStringLiteral("frmAns"), Qt::FindDirectChildrenOnly);
    w.lblAns = named<QLabel>(w.frmAns, QStringLiteral("lblAns"));
    return w;
}

// ---------------------------------------------------------------------------------------------
// Spots

namespace spot {

std::string name(int s) {
    if (isTile(s))
        return "tile " + std::to_string(s);
    if (isSlot(s))
        return "slot " + std::to_string(spot::slotIndex(s) + 1);
    switch (s) {
    case background:
        return "background";
    case start:
        return "Start";
    case ok:
        return "OK";
    case clear:
        return "Clear";
    case history:
        return "history";
    default:
        return "spot " + std::to_string(s);
    }
}

} // namespace spot

// ---------------------------------------------------------------------------------------------
// Dialogs

namespace {

std::string str(const QString& text) {
    return text.toStdString();
}

std::string describe(const ExpectedModal& e) {
    if (e.kind == ExpectedModal::Kind::question)
        return "question \"" + e.text + "\" (" + answerName(e.answer) + ")";
    return "result dialog \"" + e.title + "\" / \"" + e.text + "\" (" + dismissName(e.dismiss) +
           ")";
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text = "[";
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i == 0 ? "\"" : ", \"") + lines[i] + "\"";
    return text + "]";
}

} // namespace

std::vector<std::string> historyOf(const QListWidget& list) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(list.count()));
    for (int row = 0; row < list.count(); ++row)
        lines.push_back(str(list.item(row)->text()));
    return lines;
}

DialogAnswerer::DialogAnswerer() {
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::poll);
}

void DialogAnswerer::arm(const Modals& expected, forms::TfrmMain* frmMain,
                         const MainWidgets* widgets) {
    m_queue.assign(expected.begin(), expected.end());
    m_frmMain = frmMain;
    m_widgets = widgets;
    m_problems.clear();
    m_timer.start();
}

std::vector<std::string> DialogAnswerer::disarm() {
    // Anything a queued event would still open comes now.
    QCoreApplication::processEvents();
    m_timer.stop();
    for (const ExpectedModal& missing : m_queue)
        m_problems.push_back("expected but never opened: " + describe(missing));
    m_queue.clear();
    return std::move(m_problems);
}

void DialogAnswerer::poll() {
    if (m_busy)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible())
        return;
    m_busy = true;
    if (m_queue.empty()) {
        closeUnexpected(modal, "none was expected");
    } else {
        const ExpectedModal expected = m_queue.front();
        m_queue.pop_front();
        const bool isQuestion = qobject_cast<QMessageBox*>(modal) != nullptr;
        const bool isResult = modal->objectName() == QLatin1String("frmAns");
        if ((expected.kind == ExpectedModal::Kind::question && !isQuestion) ||
            (expected.kind == ExpectedModal::Kind::result && !isResult))
            closeUnexpected(modal, "expected the " + describe(expected));
        else
            answer(modal, expected);
    }
    m_busy = false;
}

void DialogAnswerer::answer(QWidget* modal, const ExpectedModal& expected) {
    const std::string what = describe(expected);
    const std::string title = str(modal->windowTitle());
    if (title != expected.title)
        m_problems.push_back(what + ": its title is \"" + title + "\"");
    if (m_frmMain != nullptr && m_frmMain->isEnabled() != expected.ownerEnabled)
        m_problems.push_back(what + (expected.ownerEnabled ? ": opened over a disabled main window"
                                                           : ": opened over an enabled window"));
    if (!modal->isEnabled())
        m_problems.push_back(what + ": disabled, it takes no answer");
    if (expected.kind == ExpectedModal::Kind::question)
        answerQuestion(static_cast<QMessageBox*>(modal), expected, what);
    else
        answerResult(modal, expected, what);
    if (modal->isVisible()) {
        m_problems.push_back(what + ": still open after the answer");
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
    }
}

void DialogAnswerer::answerQuestion(QMessageBox* box, const ExpectedModal& expected,
                                    const std::string& what) {
    if (str(box->text()) != expected.text)
        m_problems.push_back(what + ": it asks \"" + str(box->text()) + "\"");
    QAbstractButton* button = box->button(expected.answer.yes ? QMessageBox::Yes : QMessageBox::No);
    if (button == nullptr)
        m_problems.push_back(what + ": the box has no such button");
    else if (expected.answer.byKey)
        guitest::keyClick(box, expected.answer.yes ? Qt::Key_Return : Qt::Key_Escape);
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

void DialogAnswerer::answerResult(QWidget* modal, const ExpectedModal& expected,
                                  const std::string& what) {
    auto* label = modal->findChild<QLabel*>(QStringLiteral("lblAns"));
    const std::string text = label != nullptr ? str(label->text()) : std::string("(no label)");
    if (text != expected.text)
        m_problems.push_back(what + ": its label reads \"" + text + "\"");
    switch (expected.dismiss) {
    case Dismiss::clickOk:
        if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("cmdOk")))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            m_problems.push_back(what + ": no OK button");
        break;
    case Dismiss::enter:
        guitest::keyClick(modal, Qt::Key_Return);
        break;
    case Dismiss::windowClose:
        modal->windowHandle()->close();
        break;
    }
    if (m_frmMain == nullptr || m_widgets == nullptr)
        return;
    // The acknowledgement has reached the main window by now.
    const std::vector<std::string> history = historyOf(*m_widgets->history);
    if (history != expected.historyAfter)
        m_problems.push_back(what + ": right after it the history is " + joined(history) +
                             ", expected " + joined(expected.historyAfter));
    const std::string mainTitle = str(m_frmMain->windowTitle());
    if (mainTitle != expected.titleAfter)
        m_problems.push_back(what + ": right after it the title is \"" + mainTitle +
                             "\", expected \"" + expected.titleAfter + "\"");
    const int row = m_widgets->history->currentRow();
    if (row != expected.rowAfter)
        m_problems.push_back(what + ": right after it history line " + std::to_string(row) +
                             " is selected, expected " + std::to_string(expected.rowAfter));
}

void DialogAnswerer::closeUnexpected(QWidget* modal, const std::string& why) {
    std::string text;
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        text = str(box->text());
    else if (auto* label = modal->findChild<QLabel*>(QStringLiteral("lblAns")))
        text = str(label->text());
    m_problems.push_back("unexpected window \"" + str(modal->windowTitle()) + "\" / \"" + text +
                         "\": " + why);
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->close();
}

// ---------------------------------------------------------------------------------------------
// The windows and the input

LiveWindow::LiveWindow() {
    launch();
}

LiveWindow::~LiveWindow() {
    dispose();
}

void LiveWindow::launch() {
    m_main = std::make_unique<forms::TfrmMain>(draws);
    auto* frmAns = new forms::TfrmAns(m_main.get());
    auto* fAbout = new forms::TfAbout(m_main.get());
    m_main->attachDialogs(frmAns, fAbout);
    m_widgets = MainWidgets::find(*m_main);
    m_widgets.timer->setInterval(quietTimerInterval);
    QObject::connect(m_widgets.timer, &QTimer::timeout, m_main.get(),
                     [this] { ++realTimerTimeouts; });
    m_main->show();
    if (!QTest::qWaitForWindowExposed(m_main.get()) ||
        !QTest::qWaitFor([this] { return QApplication::activeWindow() == m_main.get(); }))
        qWarning("the main window did not come up active");
}

void LiveWindow::dispose() {
    if (m_main == nullptr)
        return;
    guitest::releaseHeldButtons(m_main->client());
    if (toolkit::Panel* dragged = toolkit::Panel::dragged())
        dragged->cancelDrag();
    m_main.reset();
    while (QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

void LiveWindow::relaunch() {
    dispose();
    launch();
}

void LiveWindow::giveActivationBack() {
    if (m_main->isVisible() && QApplication::activeWindow() != m_main.get()) {
        m_main->activateWindow();
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == m_main.get(); }))
            qWarning("the main window did not become active again");
    }
}

QWidget* LiveWindow::receiver(int s) const {
    if (spot::isTile(s))
        return m_widgets.tiles.at(static_cast<std::size_t>(s));
    if (spot::isSlot(s))
        return m_widgets.slotPanels.at(static_cast<std::size_t>(spot::slotIndex(s)));
    switch (s) {
    case spot::start:
        return m_widgets.start;
    case spot::ok:
        return m_widgets.ok;
    case spot::clear:
        return m_widgets.clear;
    case spot::history:
        return m_widgets.history->viewport();
    default:
        return m_main->client();
    }
}

QPoint LiveWindow::pointIn(int s) const {
    // Between the Start and OK buttons nothing covers the client area.
    if (s == spot::background) {
        const QRect start = m_widgets.start->geometry();
        const QRect ok = m_widgets.ok->geometry();
        return {start.center().x(), (start.bottom() + ok.top()) / 2};
    }
    // The top line of the history list, so that a press there selects a line whenever there
    // is one (its middle stays empty until a game has six lines).
    if (s == spot::history)
        return QPoint(receiver(s)->width() / 2, 4);
    return receiver(s)->rect().center();
}

void LiveWindow::click(int s, Qt::MouseButton button) const {
    QTest::mouseClick(receiver(s), button, Qt::NoModifier, pointIn(s));
}

void LiveWindow::drag(int from, int to, int midKey) {
    QWidget* source = receiver(from);
    guitest::PanelDrag drag(source, pointIn(from));
    if (from == to)
        drag.moveTo(source, pointIn(from) - guitest::awayFrom(source));
    drag.moveTo(receiver(to), pointIn(to));
    if (midKey != 0)
        key(midKey);
    drag.release();
}

void LiveWindow::key(int qtKey) {
    guitest::keyClick(m_main.get(), static_cast<Qt::Key>(qtKey));
}

void LiveWindow::tick() {
    m_main->Timer1Timer();
}

} // namespace formsmodel
