// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "tests/support/ModalAnswerer.h"

#include "tests/support/Named.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace guitest {

namespace {

qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

std::string str(const QString& text) {
    return text.toStdString();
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
        seen.text = named<QLabel>(modal, QStringLiteral("lblAns"))->text();
    } else if (modal->objectName() == QLatin1String("fAbout")) {
        seen.kind = SeenModal::Kind::About;
    }
    return seen;
}

std::string shown(const SeenModal& seen) {
    return std::string(kindName(seen.kind)) + " \"" + str(seen.title) + "\" / \"" + str(seen.text) +
           "\"";
}

} // namespace

ModalAnswerer::ModalAnswerer(int pollMs) {
    m_timer.setInterval(pollMs);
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
        QTest::mouseClick(named<QPushButton>(modal, QStringLiteral("cmdOk")), Qt::LeftButton);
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

void ModalAnswerer::addProblem(const std::string& problem) {
    m_problems.push_back(problem);
}

void ModalAnswerer::giveUpWaiting() {
    for (const Expectation& missing : m_queue)
        m_problems.push_back("expected but never seen: " + str(missing.description));
    m_queue.clear();
}

void ModalAnswerer::finish() {
    m_timer.stop();
    giveUpWaiting();
    for (const std::string& problem : m_problems)
        ADD_FAILURE() << problem;
    m_problems.clear();
}

std::vector<std::string> ModalAnswerer::takeProblems() {
    QCoreApplication::processEvents();
    giveUpWaiting();
    return std::exchange(m_problems, {});
}

void ModalAnswerer::closeUnexpected(QWidget* modal, const std::string& why) {
    SeenModal seen = describe(modal);
    m_problems.push_back("unexpected " + shown(seen) + ": " + why);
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
            m_problems.push_back("no modal window appeared in time for: " +
                                 str(m_queue.front().description));
            m_queue.pop_front();
            m_headSinceMs = nowMs();
        }
        return;
    }
    m_busy = true;
    if (m_queue.empty())
        closeUnexpected(modal, "none was expected");
    else
        answer(modal);
    m_busy = false;
}

void ModalAnswerer::answer(QWidget* modal) {
    const SeenModal seen = describe(modal);
    const Expectation& head = m_queue.front();
    if (seen.kind != head.kind || (!head.text.isNull() && seen.text != head.text) ||
        (!head.title.isNull() && seen.title != head.title)) {
        closeUnexpected(modal, "expected " + str(head.description));
        return;
    }
    const Expectation current = head;
    m_queue.pop_front();
    m_headSinceMs = nowMs();
    m_seen.push_back(seen);
    const std::size_t index = m_seen.size() - 1;
    if (!modal->isEnabled())
        m_problems.push_back(shown(seen) + " is disabled: it takes no answer");
    SeenModal record = m_seen[index];
    current.act(modal, record);
    m_seen[index] = record;
    if (modal->isVisible() && QApplication::activeModalWidget() == modal) {
        m_problems.push_back(shown(seen) + " is still open after " + str(current.description));
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
    }
}

} // namespace guitest
