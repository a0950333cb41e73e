#include "ui/menus/track_menus.h"

#include <QQmlEngine>

namespace pylo {

TrackMenus::TrackMenus(QObject* parent) : QObject(parent) {}

TrackMenus* TrackMenus::create(QQmlEngine* engine, QJSEngine*) { return new TrackMenus(engine); }

void TrackMenus::openTrackMenu(QQuickItem*, const QString&, const QVariantMap&) {}

void TrackMenus::showTrackContextMenu(QQuickItem*, const QString&, qreal, qreal, const QVariantMap&) {}

void TrackMenus::showTracksContextMenu(QQuickItem*, const QStringList&, qreal, qreal, const QVariantMap&) {}

void TrackMenus::showSongMenuSheet(QQuickItem*, const QString&, const QVariantMap&) {}

}  // namespace pylo
