#include "state/settings/settings_controller.h"

#include <QSet>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "domain/library/non_music_rules.h"
#include "state/settings/settings_sections.h"

namespace pylo {

namespace {

QStringList withSorted(QStringList list, const QString& entry) {
  list.append(entry);
  list.sort();
  list.removeDuplicates();
  return list;
}

QStringList without(const QStringList& list, const std::function<bool(const QString&)>& drop) {
  QStringList kept;
  for (const QString& folder : list)
    if (!drop(folder)) kept.append(folder);
  return kept;
}

}  // namespace

SettingsController::SettingsController(SettingsStore& store, QObject* parent) : QObject(parent), store_(store) {
  applyTheme();
  if (!store_.appearance().has_value())
    store_.setAppearance(store_.onboardingDone() ? QStringLiteral("dark") : QStringLiteral("system"));
  syncPalette();
  connect(&store.preferences(), &Preferences::changed, this, &SettingsController::preferenceChanged);
}

void SettingsController::settleNonMusicDefault() {
  if (store_.hideNonMusic().has_value() || store_.lastScanAt().has_value()) return;
  store_.setHideNonMusic(true);
}

std::optional<bool> SettingsController::hideNonMusic() const { return store_.hideNonMusic(); }

QCoro::Task<> SettingsController::setHideNonMusic(bool value) { return store_.setHideNonMusic(value); }

QCoro::Task<> SettingsController::showNonMusic(QString area) {
  const auto covered = [&area](const QString& folder) { return folderCovers(area, folder); };
  const QStringList removed = without(store_.removedFolders(), covered);
  const QStringList excluded = without(store_.excludedFolders(), covered);
  auto shown = store_.setNonMusicShown(withSorted(store_.nonMusicShown(), area));
  auto removing = store_.setRemovedFolders(removed);
  auto excluding = store_.setExcludedFolders(excluded);
  co_await std::move(shown);
  co_await std::move(removing);
  co_await std::move(excluding);
}

QCoro::Task<> SettingsController::showNonMusicFolder(QString folder) {
  const auto same = [&folder](const QString& listed) { return listed == folder; };
  const QStringList removed = without(store_.removedFolders(), same);
  const QStringList excluded = without(store_.excludedFolders(), same);
  auto shown = store_.setNonMusicShownAlone(withSorted(store_.nonMusicShownAlone(), folder));
  auto removing = store_.setRemovedFolders(removed);
  auto excluding = store_.setExcludedFolders(excluded);
  co_await std::move(shown);
  co_await std::move(removing);
  co_await std::move(excluding);
}

void SettingsController::settleSettingsSection() {
  const QString stored = store_.settingsSection();
  if (stored.isEmpty()) return;
  const QString id = settingsSectionIdFor(stored);
  if (id != stored) store_.setSettingsSection(id);
}

QString SettingsController::settingsSection() const { return store_.settingsSection(); }

void SettingsController::setSettingsSection(const QString& id) {
  if (id != store_.settingsSection()) store_.setSettingsSection(id);
}

void SettingsController::preferenceChanged(const QString& key) {
  static const QSet<QString> themeKeys{QStringLiteral("themePreset"), QStringLiteral("customTheme"),
                                       QStringLiteral("themeDoc")};
  static const QSet<QString> paletteKeys{QStringLiteral("appearance"), QStringLiteral("accent"),
                                         QStringLiteral("customAccent"), QStringLiteral("themeAccentOn")};
  if (themeKeys.contains(key)) applyTheme();
  if (themeKeys.contains(key) || paletteKeys.contains(key)) syncPalette();
  emit changed();
}

}  // namespace pylo
