// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Words for a screen reader, as Qt 6.4 can give them. Qt has no call that announces a text (one
// arrives in Qt 6.8), and Orca drops a changed name that comes without a move of the focus. An
// Announcer is a spot of a window that takes the keyboard: two invisible twin widgets in the same
// place, drawing nothing and letting the mouse through. say() names the twin that does not have
// the focus and moves the focus there, so that each text is heard, once. Besides, both twins are
// named after what the spot shows now (describe()) whenever that changes, and a twin the focus
// leaves takes that name back: a screen reader that comes back to the spot later hears it as it
// is, never the words of an earlier key.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <array>

class QWidget;

namespace toolkit {

class Announcer : public QObject {
public:
    // Twins named `name` and `name` + "2", over `geometry` of `parent`. They take the focus only
    // from say() or a click, never from Tab.
    Announcer(QWidget* parent, const QString& name, const QRect& geometry);

    // Heard now: the focus moves to a twin named `text`.
    void say(const QString& text);
    // What the spot shows now, heard whenever a screen reader comes back to it.
    void describe(const QString& now);

    bool isTwin(const QObject* object) const;
    // The two twins, for a window's tab order and its event filters.
    const std::array<QWidget*, 2>& twins() const { return m_twins; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QWidget*, 2> m_twins{};
    QString m_description;
};

} // namespace toolkit
