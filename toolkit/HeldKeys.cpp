// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "toolkit/HeldKeys.h"

#include <QKeyEvent>

namespace toolkit {

bool HeldKeyFilter::repeats(int key) {
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

bool HeldKeyFilter::isRepeat(const QKeyEvent* key) {
    if (key->isAutoRepeat())
        return true;
    // X repeats a held key as a release and a press at the same server time. Qt tells them
    // from a real release by looking for the press behind the release; when the press comes
    // in a later read, both arrive as real. The shared time still gives them away. Only keys
    // from a keyboard count: those made up by a program (a test's) carry no scan code.
    if (key->nativeScanCode() == 0)
        return false;
    if (key->type() == QEvent::KeyRelease) {
        m_releasedKey = key->key();
        m_releasedAt = key->timestamp();
        return false;
    }
    return key->timestamp() != 0 && key->key() == m_releasedKey && key->timestamp() == m_releasedAt;
}

bool HeldKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
        type == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isRepeat(key) && !repeats(key->key())) {
            // Accepting the override tells Qt the key is taken here, so no shortcut (a menu
            // item's F2, a button's mnemonic) fires for the repeat either.
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace toolkit
