#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <type_traits>
#include <vector>

#include <boost/json.hpp>
#include <qcoro/qcorotask.h>

namespace pylo {

class Preferences;

// An episode's stored state: played, downloaded file and when, and whether automatically.
struct EpisodeState {
  bool played = false;
  QString file;
  qint64 at = 0;
  bool autoDownloaded = false;

  // {"p", "f", "at", "a"}, unset members left out.
  boost::json::object toJson() const;
  // Anything but an object, and members of the wrong type, read as unset.
  static EpisodeState fromJson(const boost::json::value& value);
  bool operator==(const EpisodeState&) const = default;
};

// A feed's fetch state: entity tag, last-modified text and fetch time.
struct FeedMeta {
  QString etag;
  QString lastModified;
  qint64 at = 0;

  // {"e", "m", "at"}, empty texts left out.
  boost::json::object toJson() const;
  static FeedMeta fromJson(const boost::json::value& value);
  // Checked more than six hours before `nowMs`; an empty state always is.
  bool staleAt(qint64 nowMs) const { return nowMs - at > 21600000; }
  bool operator==(const FeedMeta&) const = default;
};

// The podcasts controller's saved state. Subscriptions are read and written through their
// own JSON form, which belongs to the podcasts code.
class PodcastStore {
 public:
  explicit PodcastStore(Preferences& preferences);

  // `fromJson(item)` gives an optional subscription; items it refuses are skipped.
  template <typename FromJson>
  auto loadSubs(FromJson&& fromJson) const {
    using Sub = typename std::invoke_result_t<FromJson&, const boost::json::value&>::value_type;
    QList<Sub> subs;
    for (const boost::json::value& item : loadSubItems()) {
      if (auto sub = fromJson(item)) subs.push_back(std::move(*sub));
    }
    return subs;
  }
  // Each subscription's `toJson()`, in the controller's order.
  template <typename Sub>
  QCoro::Task<> saveSubs(const QList<Sub>& subs) {
    boost::json::array items;
    for (const Sub& sub : subs) items.push_back(sub.toJson());
    return saveSubItems(items);
  }

  // The stored subscription items; an unreadable value is quarantined and reads as none.
  std::vector<boost::json::value> loadSubItems() const;
  QCoro::Task<> saveSubItems(const boost::json::array& items);

  QMap<QString, EpisodeState> loadStates() const;
  // Keeps only states that are played or have a downloaded file.
  QCoro::Task<> saveStates(const QMap<QString, EpisodeState>& states);
  QMap<QString, FeedMeta> loadMeta() const;
  QCoro::Task<> saveMeta(const QMap<QString, FeedMeta>& meta);

 private:
  Preferences* prefs_;
};

}  // namespace pylo
