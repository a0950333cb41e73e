#pragma once

#include <QStringList>
#include <vector>

#include <boost/json/value.hpp>
#include <qcoro/qcorotask.h>

namespace pylo {

class Preferences;

// The radio's saved state: "radioFavourites" (one JSON array of stations in their short form)
// and "radioFilters" (one JSON text per saved filter). The forms belong to the radio code.
class RadioStore {
 public:
  explicit RadioStore(Preferences& preferences);

  // The stored favourite items; a value that is not a JSON array is quarantined and reads as none.
  std::vector<boost::json::value> loadFavouriteItems() const;
  QCoro::Task<> saveFavouriteItems(const boost::json::array& items);
  QStringList loadFilterTexts() const;
  QCoro::Task<> saveFilterTexts(const QStringList& texts);

 private:
  Preferences* prefs_;
};

}  // namespace pylo
