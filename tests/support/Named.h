// Finding a window's controls the way the window publishes them: by object name.
#pragma once

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

namespace guitest {

// The one object below `root` with this type and object name. Fails the running test and
// returns nullptr when there is none, or more than one.
template <typename T> T* named(const QObject* root, const QString& name) {
    const QList<T*> found = root->findChildren<T*>(name);
    if (found.size() != 1) {
        ADD_FAILURE() << found.size() << " objects named " << name.toStdString() << " below "
                      << root->objectName().toStdString();
        return nullptr;
    }
    return found.front();
}

} // namespace guitest
