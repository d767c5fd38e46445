// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Words for a screen reader. An Announcer is a spot of a window that takes the keyboard, drawing
// nothing and letting the mouse through: say() brings the keyboard to it, if it is elsewhere, and
// has a screen reader speak a text, once; describe() names the spot after what it shows now, so
// that a screen reader that comes back to it later hears it as it is, never the words of an
// earlier key.
//
// How the words travel is chosen when the toolkit is built (toolkit/CMakeLists.txt), by Qt's
// version:
//  - Qt 6.8 and later announce a text (QAccessibleAnnouncementEvent): the spot is one widget,
//    named after what it shows, and say() announces from it; the focus stays where it is once it
//    is there. The last words said while another window has the keyboard are announced when
//    this one has it again.
//  - Qt 6.4 has no such call, and Orca 43 drops a changed name that comes without a move of the
//    focus: the spot is two invisible twins in the same place, and say() names the twin that
//    does not have the focus and moves the focus there. A twin the focus leaves takes the spot's
//    description back.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <span>
#include <vector>

class QWidget;

namespace toolkit {

class Announcer : public QObject {
public:
    // Whether say() speaks by moving the focus between two twins (true) or by announcing
    // (false), in this build.
    static constexpr bool speaksByFocus = KADRELO_ANNOUNCER_SPEAKS_BY_FOCUS != 0;

    // The spot's widgets over `geometry` of `parent`: named `name` (the twins `name` and `name`
    // + "2"). They take the focus only from say() or a click, never from Tab.
    Announcer(QWidget* parent, const QString& name, const QRect& geometry);

    // Heard now; where announcements speak and another window has the keyboard, once this one
    // has it again.
    void say(const QString& text);
    // What the spot shows now, heard whenever a screen reader comes back to it.
    void describe(const QString& now);

    // Whether `object` is one of the spot's widgets.
    bool isSpot(const QObject* object) const;
    // The spot's widgets in tab order, for a window's tab order and its event filters.
    std::span<QWidget* const> widgets() const { return m_widgets; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A widget of the spot on `parent`, watched by this announcer.
    QWidget* addWidget(QWidget* parent, const QString& name, const QRect& geometry);
    // By announcements: the words said while the window lacked the keyboard, announced once it
    // has it again.
    void announceWaiting();

    std::vector<QWidget*> m_widgets;
    QString m_description;
    QString m_waiting;
    // By announcements: the spot took the focus, and a screen reader has not been told yet.
    bool m_focusJustCame = false;
};

// Has a screen reader hear `text` once with `dialog`, after its title, whenever the dialog opens.
// The dialog shows the text on a label of its own, which is to label the dialog's content area
// (its buddy): a screen reader reads a label that labels nothing as the dialog's text, and would
// read it a second time. Where the focus speaks, the text is the dialog's description. Where
// announcements do, it is announced once the dialog has the keyboard: Orca 48 and later read a
// dialog's description twice, and for two seconds after an opening the description it had then.
void sayWithDialog(QWidget* dialog, const QString& text);

// Has a screen reader hear a message box's own text (`text`, shown on the box's label) once with
// its title. Orca 43 reads it from the label. Orca 48 and later read a label in a box only when
// it holds three words or more, counted by the spaces between them, which Japanese does not
// have: where announcements speak, the text is the box's description.
void sayWithMessageBox(QWidget* box, const QString& text);

} // namespace toolkit
