// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// What both ways of speaking share: the spot's widgets. How they speak is in AnnouncerByFocus.cpp
// (Qt 6.4) or AnnouncerByEvent.cpp (Qt 6.8 and later).
#include "toolkit/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <algorithm>

namespace toolkit {

namespace {

// A widget of the spot: a plain widget of its own type, so that assistive technology can be told
// what it is.
class Spot : public QWidget {
public:
    using QWidget::QWidget;
};

// A spot is a group to assistive technology, named after what it says; a plain widget would be
// passed over as a filler.
QAccessibleInterface* spotAccessible(const QString& /*className*/, QObject* object) {
    if (auto* spot = dynamic_cast<Spot*>(object))
        return new QAccessibleWidget(spot, QAccessible::Grouping);
    return nullptr;
}

} // namespace

QWidget* Announcer::addWidget(QWidget* parent, const QString& name, const QRect& geometry) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(spotAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    auto* spot = new Spot(parent);
    spot->setObjectName(name);
    spot->setGeometry(geometry);
    spot->setAttribute(Qt::WA_TransparentForMouseEvents);
    spot->setFocusPolicy(Qt::ClickFocus);
    spot->installEventFilter(this);
    m_widgets.push_back(spot);
    return spot;
}

bool Announcer::isSpot(const QObject* object) const {
    return std::find(m_widgets.begin(), m_widgets.end(), object) != m_widgets.end();
}

} // namespace toolkit
