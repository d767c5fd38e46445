// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "tests/support/Heard.h"

#include "toolkit/Announcer.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cassert>

namespace guitest {

namespace {

std::vector<Heard::Announcement> recorded;
QAccessible::UpdateHandler forwarded = nullptr;
bool recording = false;

void record(QAccessibleEvent* event) {
#if !KADRELO_ANNOUNCER_SPEAKS_BY_FOCUS
    if (event->type() == QAccessible::Announcement) {
        const auto* announcement = static_cast<const QAccessibleAnnouncementEvent*>(event);
        recorded.push_back(
            {announcement->message(), announcement->object(),
             announcement->politeness() == QAccessible::AnnouncementPoliteness::Assertive});
    }
#endif
    if (forwarded != nullptr)
        forwarded(event);
}

} // namespace

Heard::Heard() {
    assert(!recording);
    recording = true;
    recorded.clear();
    m_previous = QAccessible::installUpdateHandler(record);
    forwarded = m_previous;
}

Heard::~Heard() {
    QAccessible::installUpdateHandler(m_previous);
    forwarded = nullptr;
    recorded.clear();
    recording = false;
}

QString Heard::now(QWidget* window) const {
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
            return QStringLiteral("(the window never had the keyboard again)");
    }
    if constexpr (toolkit::Announcer::speaksByFocus) {
        const QWidget* focus = window->focusWidget();
        return focus == nullptr ? QString() : focus->accessibleName();
    } else {
        // The window's own words: a dialog over it announces its text from itself.
        const auto said = std::find_if(recorded.rbegin(), recorded.rend(), [window](const auto& a) {
            const auto* from = qobject_cast<const QWidget*>(a.object.data());
            return from != nullptr && from->window() == window;
        });
        return said == recorded.rend() ? QString() : said->text;
    }
}

const std::vector<Heard::Announcement>& Heard::announcements() const {
    return recorded;
}

void Heard::clear() {
    recorded.clear();
}

} // namespace guitest
