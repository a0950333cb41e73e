#include "core/stores/recs_store.h"

#include "core/storage/preferences.h"

namespace pylo {

namespace {
const QString kKey = QStringLiteral("recsDismissed");
}

RecsStore::RecsStore(Preferences& preferences) : prefs_(&preferences) {}

QStringList RecsStore::load() const {
  QStringList ids = prefs_->getStringList(kKey).value_or(QStringList{});
  ids.removeDuplicates();
  return ids;
}

QCoro::Task<> RecsStore::save(const QStringList& dismissed) {
  return prefs_->setStringList(kKey, dismissed.size() > kMaxDismissed ? dismissed.mid(dismissed.size() - kMaxDismissed)
                                                                      : dismissed);
}

}  // namespace pylo
