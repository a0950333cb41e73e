#pragma once

#include <QString>

#include "core/storage/preferences.h"
#include "core/stores/preference_quarantine.h"
#include "core/stores/stored_json.h"
#include "core/util/ordered_map.h"

namespace pylo {

// One preference holding a JSON object of marks by name (song or artist marks): each value
// read with `Mark::fromJson`, empty marks skipped; a value that is not an object is set aside.
template <typename Mark>
class MarkMapStore {
 public:
  MarkMapStore(Preferences& preferences, QString key) : prefs_(preferences), key_(std::move(key)) {}

  OrderedMap<Mark> load() const {
    OrderedMap<Mark> marks;
    const std::optional<QString> stored = prefs_.getString(key_);
    if (!stored) return marks;
    auto decoded = parseStoredJson(*stored, scratchStorage());
    if (auto* error = std::get_if<StoredValueError>(&decoded)) {
      quarantineCorruptPref(prefs_, key_, *stored, *error);
      return marks;
    }
    const boost::json::object* object = std::get<boost::json::value>(decoded).if_object();
    if (!object) {
      quarantineCorruptPref(prefs_, key_, *stored, StoredValueError::format(QStringLiteral("not a map")));
      return marks;
    }
    marks.reserve(qsizetype(object->size()));
    for (const auto& entry : *object) {
      Mark mark = Mark::fromJson(entry.value());
      if (!mark.isEmpty()) marks.set(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())), mark);
    }
    return marks;
  }

  // Not awaited by the controllers.
  QCoro::Task<> save(const OrderedMap<Mark>& marks) {
    boost::json::object object(scratchStorage());
    object.reserve(std::size_t(marks.size()));
    for (const QString& name : marks.keys()) object[jsonString(name)] = marks.at(name).toJson();
    return prefs_.setString(key_, storedJsonText(object));
  }

  Preferences& preferences() const { return prefs_; }

 private:
  Preferences& prefs_;
  QString key_;
};

}  // namespace pylo
