#include "state/library/recent_search_store.h"

#include "core/storage/preferences.h"

namespace pylo {
namespace {
const QString key = QStringLiteral("recentSearches");
}

QStringList RecentSearchStore::load() const { return prefs_->getStringList(key).value_or(QStringList()); }

void RecentSearchStore::save(const QStringList& searches) { prefs_->setStringList(key, searches); }

}  // namespace pylo
