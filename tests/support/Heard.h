// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// What the game gives a screen reader to speak, read the way this build gives it
// (toolkit::Announcer::speaksByFocus): where the focus speaks, the name of the widget the focus
// is on; where announcements speak, the announcements Qt is asked to send, recorded from Qt's
// accessibility update handler while a Heard lives (one at a time).
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QString>

#include <vector>

class QWidget;

namespace guitest {

class Heard {
public:
    struct Announcement {
        QString text;
        // Where it came from.
        QPointer<QObject> object;
        bool assertive = false;
    };

    Heard();
    ~Heard();
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    // What a screen reader hears from `window` once the window has the keyboard again, as a
    // window manager gives it back after a dialog: the focus widget's name, or the last
    // announcement from one of the window's widgets. Activates the window first.
    QString now(QWidget* window) const;

    // The announcements since this Heard began or was last cleared, oldest first.
    const std::vector<Announcement>& announcements() const;
    void clear();

private:
    QAccessible::UpdateHandler m_previous = nullptr;
};

} // namespace guitest
