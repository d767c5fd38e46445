#include "tests/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace guitest {

namespace {

qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

const char* kindName(SeenModal::Kind kind) {
    switch (kind) {
    case SeenModal::Kind::Question:
        return "question box";
    case SeenModal::Kind::Result:
        return "result dialog";
    case SeenModal::Kind::About:
        return "About box";
    case SeenModal::Kind::Other:
        break;
    }
    return "other window";
}

SeenModal describe(QWidget* modal) {
    SeenModal seen;
    seen.title = modal->windowTitle();
    if (QWidget* owner = modal->parentWidget())
        seen.ownerEnabled = owner->window()->isEnabled();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.kind = SeenModal::Kind::Question;
        seen.text = box->text();
        seen.icon = box->icon();
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        QAbstractButton* no = box->button(QMessageBox::No);
        seen.yesIsDefault = yes != nullptr && box->defaultButton() == yes;
        seen.yesText = yes != nullptr ? yes->text() : QString();
        seen.noText = no != nullptr ? no->text() : QString();
    } else if (modal->objectName() == QLatin1String("frmAns")) {
        seen.kind = SeenModal::Kind::Result;
        if (auto* label = modal->findChild<QLabel*>(QStringLiteral("lblAns")))
            seen.text = label->text();
    } else if (modal->objectName() == QLatin1String("fAbout")) {
        seen.kind = SeenModal::Kind::About;
    }
    return seen;
}

} // namespace

ModalAnswerer::ModalAnswerer() {
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start();
}

ModalAnswerer::~ModalAnswerer() {
    m_timer.stop();
}

ModalAnswerer::Expectation ModalAnswerer::question(const QString& text,
                                                   QMessageBox::StandardButton button) {
    const QString answer =
        button == QMessageBox::Yes ? QStringLiteral("Yes") : QStringLiteral("No");
    return {answer + QStringLiteral(" to \"") + text + QStringLiteral("\""),
            SeenModal::Kind::Question, text, [button](QWidget* modal, SeenModal&) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QAbstractButton* wanted = box->button(button);
                if (wanted == nullptr) {
                    ADD_FAILURE() << "the question box has no such button";
                    box->done(QMessageBox::No);
                    return;
                }
                QTest::mouseClick(wanted, Qt::LeftButton);
            }};
}

ModalAnswerer::Expectation ModalAnswerer::resultClickOk() {
    return result(QStringLiteral("OK on the result dialog"), [](QWidget* modal, SeenModal&) {
        auto* ok = modal->findChild<QPushButton*>(QStringLiteral("cmdOk"));
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
}

ModalAnswerer::Expectation ModalAnswerer::result(const QString& description, Act act) {
    return {description, SeenModal::Kind::Result, QString(), std::move(act)};
}

ModalAnswerer::Expectation ModalAnswerer::about(const QString& description, Act act) {
    return {description, SeenModal::Kind::About, QString(), std::move(act)};
}

void ModalAnswerer::expect(Expectation expectation) {
    if (m_queue.empty())
        m_headSinceMs = nowMs();
    m_queue.push_back(std::move(expectation));
    if (!m_timer.isActive())
        m_timer.start();
}

bool ModalAnswerer::waitUntilAnswered(int timeoutMs) {
    const qint64 deadline = nowMs() + timeoutMs;
    while (!m_queue.empty() && nowMs() < deadline)
        QTest::qWait(10);
    return m_queue.empty();
}

void ModalAnswerer::finish() {
    m_timer.stop();
    for (const Expectation& missing : m_queue)
        ADD_FAILURE() << "expected but never seen: " << missing.description.toStdString();
    m_queue.clear();
}

void ModalAnswerer::closeUnexpected(QWidget* modal, const QString& why) {
    ++m_unexpected;
    SeenModal seen = describe(modal);
    ADD_FAILURE() << "unexpected " << kindName(seen.kind) << " \"" << seen.title.toStdString()
                  << "\" / \"" << seen.text.toStdString() << "\": " << why.toStdString();
    m_seen.push_back(seen);
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->close();
}

void ModalAnswerer::poll() {
    if (m_busy)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        if (!m_queue.empty() && nowMs() - m_headSinceMs > m_queue.front().timeoutMs) {
            ADD_FAILURE() << "no modal window appeared in time for: "
                          << m_queue.front().description.toStdString();
            m_queue.pop_front();
            m_headSinceMs = nowMs();
        }
        return;
    }
    m_busy = true;
    if (m_queue.empty()) {
        closeUnexpected(modal, QStringLiteral("none was expected"));
    } else {
        const SeenModal seen = describe(modal);
        const Expectation& head = m_queue.front();
        if (seen.kind != head.kind || (!head.text.isNull() && seen.text != head.text)) {
            closeUnexpected(modal, QStringLiteral("expected ") + head.description);
        } else {
            Expectation current = head;
            m_queue.pop_front();
            m_headSinceMs = nowMs();
            m_seen.push_back(seen);
            const std::size_t index = m_seen.size() - 1;
            SeenModal record = m_seen[index];
            current.act(modal, record);
            m_seen[index] = record;
        }
    }
    m_busy = false;
}

} // namespace guitest
