// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The one dialog answerer of the tests: it answers the modal windows a test expects, as a player
// would, from inside their modal loops.
//
// Expectations are queued before the action that opens the windows. While it watches, a timer
// looks at the active modal window (every 20 ms, or as often as events run for the random play):
// the one at the head of the queue is recorded and answered; a window nobody expects, or one that
// is not what the head expects, is recorded as a problem and closed, as is one still open after
// its answer, and an expected window that does not come in time is a problem too, so a test can
// never hang on a dialog. A widget test has the problems reported as failures by finish(); the
// random play takes them after each step with takeProblems().
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace guitest {

// What a modal window looked like when it was answered.
struct SeenModal {
    enum class Kind { Question, Result, About, Other };
    Kind kind = Kind::Other;
    QString title;
    // The question's text, or the result dialog's label.
    QString text;
    // Questions only.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool yesIsDefault = false;
    QString yesText;
    QString noText;
    // Whether the window the modal belongs to took input when the modal appeared.
    bool ownerEnabled = false;
    // Filled by answers that try something before they answer.
    std::optional<bool> stillOpenAfterTry;
};

class ModalAnswerer : public QObject {
public:
    using Act = std::function<void(QWidget* modal, SeenModal& seen)>;

    struct Expectation {
        QString description;
        SeenModal::Kind kind = SeenModal::Kind::Other;
        // The text the window must show (a question's, the result dialog's label); any if null.
        QString text;
        Act act;
        int timeoutMs = 5000;
        // The title the window must have; any if null.
        QString title = QString();
    };

    // Watches from the start, every pollMs milliseconds (0: whenever events run).
    explicit ModalAnswerer(int pollMs = 20);
    ~ModalAnswerer() override;
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    // A question box with this text, answered by clicking the button.
    static Expectation question(const QString& text, QMessageBox::StandardButton button);
    // The result dialog (a TfrmAns), acknowledged by a click on its OK button.
    static Expectation resultClickOk();
    // The result dialog, with a custom answer.
    static Expectation result(const QString& description, Act act);
    // The About box, with a custom answer.
    static Expectation about(const QString& description, Act act);

    void expect(Expectation expectation);
    // Every expected window answered?
    bool allAnswered() const { return m_queue.empty(); }
    // Waits, events running, until every expected window was answered or the time is up.
    bool waitUntilAnswered(int timeoutMs);

    // Every modal window seen so far, in order, unexpected ones included.
    const std::vector<SeenModal>& seen() const { return m_seen; }
    // For an answer that finds something wrong with the window it answers.
    void addProblem(const std::string& problem);

    // Stops watching; every problem, and every window still expected, is a test failure.
    void finish();
    // Lets queued events open what they would still open, then hands over the problems so far,
    // every window still expected among them, and forgets them; it goes on watching.
    std::vector<std::string> takeProblems();

private:
    void poll();
    void answer(QWidget* modal);
    void closeUnexpected(QWidget* modal, const std::string& why);
    void giveUpWaiting();

    QTimer m_timer;
    std::deque<Expectation> m_queue;
    qint64 m_headSinceMs = 0;
    std::vector<SeenModal> m_seen;
    std::vector<std::string> m_problems;
    bool m_busy = false;
};

} // namespace guitest
