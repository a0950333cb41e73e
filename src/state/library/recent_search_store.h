#pragma once

#include <QStringList>

namespace pylo {

class Preferences;

// The recent library searches, newest first, in the setting "recentSearches".
class RecentSearchStore {
 public:
  explicit RecentSearchStore(Preferences& preferences) : prefs_(&preferences) {}

  QStringList load() const;
  void save(const QStringList& searches);

 private:
  Preferences* prefs_;
};

}  // namespace pylo
