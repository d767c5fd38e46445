// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// Finding a window's controls the way the window publishes them: by object name. A missing or
// doubled name throws, so a test never goes on with a control it did not find.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace guitest {

// The one object below `root` with this type and object name.
template <typename T> T* named(const QObject* root, const QString& name) {
    const QList<T*> found = root->findChildren<T*>(name);
    if (found.size() != 1)
        throw std::runtime_error(std::to_string(found.size()) + " objects named " +
                                 name.toStdString() + " below " + root->objectName().toStdString());
    return found.front();
}

// The one widget of the window itself with this type and object name; the controls of the
// dialogs the window owns, which are windows of their own, do not count.
template <typename T> T* namedIn(const QWidget* window, const QString& name) {
    T* match = nullptr;
    int count = 0;
    for (T* candidate : window->findChildren<T*>(name)) {
        if (candidate->window() == window) {
            match = candidate;
            ++count;
        }
    }
    if (count != 1)
        throw std::runtime_error(std::to_string(count) + " widgets named " + name.toStdString() +
                                 " in the window " + window->objectName().toStdString());
    return match;
}

} // namespace guitest
