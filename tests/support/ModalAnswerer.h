// Answers the modal windows a test expects, as a player would, from inside their modal loops.
//
// Expectations are queued before the action that opens the windows. While armed, a timer looks
// every 20 ms at the active modal window: the one at the head of the queue is recorded and
// answered; a window nobody expects, or one that is not what the head expects, is recorded as a
// failure and closed, and an expected window that does not come in time is a failure too, so a
// test can never hang on a dialog.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>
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
        // For questions: the text the box must show.
        QString text;
        Act act;
        int timeoutMs = 5000;
    };

    ModalAnswerer();
    ~ModalAnswerer() override;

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
    int unexpectedCount() const { return m_unexpected; }

    // Stops watching; a still-expected window is reported as a failure.
    void finish();

private:
    void poll();
    void closeUnexpected(QWidget* modal, const QString& why);

    QTimer m_timer;
    std::deque<Expectation> m_queue;
    qint64 m_headSinceMs = 0;
    std::vector<SeenModal> m_seen;
    int m_unexpected = 0;
    bool m_busy = false;
};

} // namespace guitest
