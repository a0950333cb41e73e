#include "state/library/tags_controller.h"

#include "core/storage/preferences.h"
#include "core/stores/preference_quarantine.h"
#include "core/stores/stored_json.h"
#include "core/text/app_words.h"
#include "core/text/word_joiners.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

const QString kCustomTags = u"customTags"_s;
const QString kTrackTags = u"trackTags"_s;

// The current form of each tag, repeats dropped keeping the first.
QStringList currentAll(const QStringList& tags) {
  bool changes = false;
  for (const QString& tag : tags) {
    if (TagsController::current(tag) != tag) {
      changes = true;
      break;
    }
  }
  if (!changes) return tags;
  QStringList out;
  for (const QString& tag : tags) {
    const QString form = TagsController::current(tag);
    if (!out.contains(form)) out.append(form);
  }
  return out;
}

}  // namespace

TagsStore::TagsStore(Preferences& preferences) : prefs_(preferences) {}

QStringList TagsStore::loadCustomTags() const { return prefs_.getStringList(kCustomTags).value_or(QStringList()); }

OrderedMap<QStringList> TagsStore::loadTrackTags() const {
  OrderedMap<QStringList> tags;
  const std::optional<QString> stored = prefs_.getString(kTrackTags);
  if (!stored) return tags;
  auto decoded = parseStoredJson(*stored, scratchStorage());
  if (auto* error = std::get_if<StoredValueError>(&decoded)) {
    quarantineCorruptPref(prefs_, kTrackTags, *stored, *error);
    return tags;
  }
  const json::object* object = std::get<json::value>(decoded).if_object();
  if (!object) {
    quarantineCorruptPref(prefs_, kTrackTags, *stored, StoredValueError::format(u"not a map"_s));
    return tags;
  }
  tags.reserve(qsizetype(object->size()));
  for (const auto& entry : *object) {
    const json::array* array = entry.value().if_array();
    if (!array) {
      quarantineCorruptPref(prefs_, kTrackTags, *stored, StoredValueError::type(u"tags"_s));
      return {};
    }
    QStringList list;
    for (const json::value& tag : *array) {
      if (tag.is_string()) list.append(jsonText(tag.get_string()));
    }
    tags.set(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())), list);
  }
  return tags;
}

void TagsStore::save(const QStringList& customTags, const OrderedMap<QStringList>& trackTags) {
  prefs_.setStringList(kCustomTags, customTags);
  json::object object(scratchStorage());
  object.reserve(std::size_t(trackTags.size()));
  for (const QString& id : trackTags.keys()) {
    json::array array(object.storage());
    for (const QString& tag : trackTags.at(id)) array.push_back(jsonString(tag));
    object[jsonString(id)] = std::move(array);
  }
  prefs_.setString(kTrackTags, storedJsonText(object));
}

TagsController::TagsController(TagsStore& store, QObject* parent)
    : QObject(parent), store_(store), customTags_(store.loadCustomTags()), trackTags_(store.loadTrackTags()) {}

QStringList TagsController::genres() {
  const auto words = appWords();
  QStringList list{words->awGenrePop,      words->awGenreRock,      words->awGenreJazz,    words->awGenreElectronic,
                   words->awGenreHipHop,   words->awGenreClassical, words->awGenreAmbient, words->awGenreFolk,
                   words->awGenreIndie,    words->awGenreRnB};
  for (QString& word : list) word = withoutWordJoiners(word);
  return list;
}

QString TagsController::current(const QString& tag) {
  if (tag.toLower() == u"hip-hop"_s) return withoutWordJoiners(appWords()->awGenreHipHop);
  return tag;
}

QStringList TagsController::allTags() const {
  QStringList all = genres();
  for (const QString& tag : customTags_) {
    if (!all.contains(tag)) all.append(tag);
  }
  return all;
}

QStringList TagsController::tagsOf(const QString& id) const {
  const QStringList* tags = trackTags_.find(id);
  return tags ? currentAll(*tags) : QStringList();
}

QHash<QString, QStringList> TagsController::trackTags() const {
  QHash<QString, QStringList> out;
  out.reserve(trackTags_.size());
  for (const QString& id : trackTags_.keys()) out.insert(id, currentAll(trackTags_.at(id)));
  return out;
}

int TagsController::usageCount(const QString& tag) const {
  const QString form = current(tag);
  int count = 0;
  for (const QString& id : trackTags_.keys()) {
    if (currentAll(trackTags_.at(id)).contains(form)) ++count;
  }
  return count;
}

void TagsController::addCustomTag(const QString& id, const QString& text) {
  const QString name = current(text.trimmed());
  if (name.isEmpty()) return;
  QString tag;
  for (const QString& known : allTags()) {
    if (known.toLower() == name.toLower()) {
      tag = known;
      break;
    }
  }
  if (tag.isEmpty()) {
    customTags_.append(name);
    tag = name;
  }
  QStringList tags = tagsOf(id);
  if (!tags.contains(tag)) tags.append(tag);
  trackTags_.set(id, tags);
  save();
}

void TagsController::toggleTag(const QString& id, const QString& tag) {
  QStringList tags = tagsOf(id);
  const QString form = current(tag);
  if (!tags.removeOne(form)) tags.append(form);
  trackTags_.set(id, tags);
  save();
}

void TagsController::deleteCustomTag(const QString& tag) {
  customTags_.removeOne(tag);
  OrderedMap<QStringList> kept;
  kept.reserve(trackTags_.size());
  for (const QString& id : trackTags_.keys()) {
    QStringList tags = trackTags_.at(id);
    tags.removeOne(tag);
    kept.set(id, tags);
  }
  trackTags_ = std::move(kept);
  save();
}

void TagsController::save() {
  store_.save(customTags_, trackTags_);
  emit changed();
}

}  // namespace pylo
