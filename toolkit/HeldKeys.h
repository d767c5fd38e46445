// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// A held key acts once. The X server repeats a held key about 25 times a second; a held Enter
// would otherwise score a guess, acknowledge its result, score it again and so on, and a held
// Enter on a question would answer it and go on into whatever comes next. Installed on the
// application, this drops every repeated press of a key that acts, in every window: only the
// keys that move or take back (Backspace, the arrows, Page Up/Down, Home, End, Tab) repeat.
#pragma once

#include <QObject>

class QKeyEvent;

namespace toolkit {

class HeldKeyFilter : public QObject {
public:
    using QObject::QObject;

    // Whether a held `key` may act again on each repeat.
    static bool repeats(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isRepeat(const QKeyEvent* key);

    // The latest release: its key and its time.
    int m_releasedKey = 0;
    quint64 m_releasedAt = 0;
};

} // namespace toolkit
