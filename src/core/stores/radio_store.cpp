#include "core/stores/radio_store.h"

#include "core/storage/preferences.h"
#include "core/stores/preference_quarantine.h"
#include "core/stores/stored_json.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {
const QString kFavourites = u"radioFavourites"_s;
const QString kFilters = u"radioFilters"_s;
}  // namespace

RadioStore::RadioStore(Preferences& preferences) : prefs_(&preferences) {}

std::vector<json::value> RadioStore::loadFavouriteItems() const {
  const std::optional<QString> stored = prefs_->getString(kFavourites);
  if (!stored) return {};
  auto decoded = parseStoredJson(*stored);
  if (auto* error = std::get_if<StoredValueError>(&decoded)) {
    quarantineCorruptPref(*prefs_, kFavourites, *stored, *error);
    return {};
  }
  json::array* items = std::get<json::value>(decoded).if_array();
  if (!items) {
    quarantineCorruptPref(*prefs_, kFavourites, *stored, StoredValueError::format(u"not a list"_s));
    return {};
  }
  return {std::make_move_iterator(items->begin()), std::make_move_iterator(items->end())};
}

QCoro::Task<> RadioStore::saveFavouriteItems(const json::array& items) {
  return prefs_->setString(kFavourites, storedJsonText(items));
}

QStringList RadioStore::loadFilterTexts() const { return prefs_->getStringList(kFilters).value_or(QStringList()); }

QCoro::Task<> RadioStore::saveFilterTexts(const QStringList& texts) { return prefs_->setStringList(kFilters, texts); }

}  // namespace pylo
