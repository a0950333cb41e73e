#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "domain/library/track.h"

class QQmlEngine;
class QJSEngine;

namespace pylo {

// The small mark beside a song that tells where it comes from.
namespace SourceBadge {

// The outside catalogues that have a logo of their own.
QStringList platforms();
// "friend" for a cloud-drive song reached through a friend, a profile or a listening
// session; the song's source id otherwise.
QString keyFor(const Track& track);
// Whether a badge for `key` draws anything; callers leave out the gap before an empty one.
bool draws(const QString& key, bool markOwn = false);

enum class Tint { none, given, dimmed };

// What one badge draws: the person icon, or a picture of the assets with its label and tint.
struct Look {
  bool shown = false;
  bool person = false;
  QString asset;  // "assets/icons/<name>.svg"; empty for the person icon
  QString label;  // empty for the product mark, which readers skip
  Tint tint = Tint::dimmed;
};
Look lookFor(const QString& key, bool markOwn, bool brandColours);

}  // namespace SourceBadge

// The badge's rules for QML.
class SourceBadgeRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;
  static SourceBadgeRules* create(QQmlEngine*, QJSEngine*) { return new SourceBadgeRules; }

  Q_INVOKABLE static bool draws(const QString& key, bool markOwn = false) { return SourceBadge::draws(key, markOwn); }
  // {shown, person, asset, label, tint: "none" | "given" | "dimmed"}
  Q_INVOKABLE static QVariantMap look(const QString& key, bool markOwn, bool brandColours);
};

}  // namespace pylo
