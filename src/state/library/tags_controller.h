#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include "core/util/ordered_map.h"

namespace pylo {

class Preferences;

// "customTags" (a string list) and "trackTags" (one JSON object of tag arrays by track id).
class TagsStore {
 public:
  explicit TagsStore(Preferences& preferences);

  QStringList loadCustomTags() const;
  // An unreadable value, or one whose member is not an array, is set aside and reads as no
  // tags; array elements that are not texts are dropped.
  OrderedMap<QStringList> loadTrackTags() const;
  // Not awaited.
  void save(const QStringList& customTags, const OrderedMap<QStringList>& trackTags);

 private:
  Preferences& prefs_;
};

// The tags of every song and the user's own tag names. Ten genre words are always offered;
// a stored "hip-hop" in any case reads as the active language's Hip-hop word.
class TagsController : public QObject {
  Q_OBJECT
 public:
  explicit TagsController(TagsStore& store, QObject* parent = nullptr);

  // Read from the shared words each time, so they follow the language.
  static QStringList genres();
  static QString current(const QString& tag);

  QStringList allTags() const;
  QStringList tagsOf(const QString& id) const;
  QHash<QString, QStringList> trackTags() const;
  int usageCount(const QString& tag) const;
  const QStringList& customTags() const { return customTags_; }

  void addCustomTag(const QString& id, const QString& text);
  void toggleTag(const QString& id, const QString& tag);
  void deleteCustomTag(const QString& tag);

 signals:
  void changed();

 private:
  void save();

  TagsStore& store_;
  QStringList customTags_;
  OrderedMap<QStringList> trackTags_;
};

}  // namespace pylo
