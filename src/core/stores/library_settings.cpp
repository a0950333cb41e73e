#include "core/stores/library_settings.h"

#include "core/storage/preferences.h"
#include "core/stores/settings_values.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace settings_values;

// Library and folders
QStringList LibrarySettings::musicFolders() const { return list(*prefs_, u"musicFolders"_s); }
QCoro::Task<> LibrarySettings::setMusicFolders(const QStringList& v) {
  return prefs_->setStringList(u"musicFolders"_s, v);
}
QStringList LibrarySettings::pickedMusicFolders() const { return list(*prefs_, u"pickedMusicFolders"_s); }
QCoro::Task<> LibrarySettings::setPickedMusicFolders(const QStringList& v) {
  return prefs_->setStringList(u"pickedMusicFolders"_s, v);
}
QStringList LibrarySettings::excludedFolders() const { return list(*prefs_, u"excludedFolders"_s); }
QCoro::Task<> LibrarySettings::setExcludedFolders(const QStringList& v) {
  return prefs_->setStringList(u"excludedFolders"_s, v);
}
QStringList LibrarySettings::removedFolders() const { return list(*prefs_, u"removedFolders"_s); }
QCoro::Task<> LibrarySettings::setRemovedFolders(const QStringList& v) {
  return prefs_->setStringList(u"removedFolders"_s, v);
}
std::optional<bool> LibrarySettings::hideNonMusic() const { return prefs_->getBool(u"hideNonMusic"_s); }
QCoro::Task<> LibrarySettings::setHideNonMusic(bool v) { return prefs_->setBool(u"hideNonMusic"_s, v); }
QStringList LibrarySettings::nonMusicShown() const { return list(*prefs_, u"nonMusicShown"_s); }
QCoro::Task<> LibrarySettings::setNonMusicShown(const QStringList& v) {
  return prefs_->setStringList(u"nonMusicShown"_s, v);
}
QStringList LibrarySettings::nonMusicShownAlone() const { return list(*prefs_, u"nonMusicShownAlone"_s); }
QCoro::Task<> LibrarySettings::setNonMusicShownAlone(const QStringList& v) {
  return prefs_->setStringList(u"nonMusicShownAlone"_s, v);
}
std::optional<qint64> LibrarySettings::lastScanAt() const { return integer(*prefs_, u"lastScanAt"_s); }
bool LibrarySettings::folderAsAlbum() const { return boolOr(*prefs_, u"folderAsAlbum"_s, false); }
QCoro::Task<> LibrarySettings::setFolderAsAlbum(bool v) { return prefs_->setBool(u"folderAsAlbum"_s, v); }
QString LibrarySettings::sortKey() const { return textOr(*prefs_, u"sortKey"_s, u"title"_s); }
QCoro::Task<> LibrarySettings::setSortKey(const QString& v) { return prefs_->setString(u"sortKey"_s, v); }
bool LibrarySettings::sortDesc() const { return boolOr(*prefs_, u"sortDesc"_s, false); }
QCoro::Task<> LibrarySettings::setSortDesc(bool v) { return prefs_->setBool(u"sortDesc"_s, v); }
QString LibrarySettings::albumSortKey() const { return textOr(*prefs_, u"albumSortKey"_s, u"name"_s); }
QCoro::Task<> LibrarySettings::setAlbumSortKey(const QString& v) { return prefs_->setString(u"albumSortKey"_s, v); }
bool LibrarySettings::albumSortDesc() const { return boolOr(*prefs_, u"albumSortDesc"_s, false); }
QCoro::Task<> LibrarySettings::setAlbumSortDesc(bool v) { return prefs_->setBool(u"albumSortDesc"_s, v); }
QString LibrarySettings::artistSortKey() const { return textOr(*prefs_, u"artistSortKey"_s, u"name"_s); }
QCoro::Task<> LibrarySettings::setArtistSortKey(const QString& v) { return prefs_->setString(u"artistSortKey"_s, v); }
bool LibrarySettings::artistSortDesc() const { return boolOr(*prefs_, u"artistSortDesc"_s, false); }
QCoro::Task<> LibrarySettings::setArtistSortDesc(bool v) { return prefs_->setBool(u"artistSortDesc"_s, v); }
QStringList LibrarySettings::savedFilters() const { return list(*prefs_, u"savedFilters"_s); }
QCoro::Task<> LibrarySettings::setSavedFilters(const QStringList& v) {
  return prefs_->setStringList(u"savedFilters"_s, v);
}
QStringList LibrarySettings::collapsedPlaylistFolders() const { return list(*prefs_, u"collapsedPlaylistFolders"_s); }
QCoro::Task<> LibrarySettings::setCollapsedPlaylistFolders(const QStringList& v) {
  return prefs_->setStringList(u"collapsedPlaylistFolders"_s, v);
}
qint64 LibrarySettings::savedQueueCount() const { return intOr(*prefs_, u"savedQueues"_s, 0); }
QCoro::Task<> LibrarySettings::setSavedQueueCount(qint64 v) { return prefs_->setInt(u"savedQueues"_s, v); }
std::optional<qint64> LibrarySettings::radioSavesPlaylistId() const {
  return integer(*prefs_, u"radioSavesPlaylist"_s);
}
QCoro::Task<> LibrarySettings::setRadioSavesPlaylistId(qint64 v) { return prefs_->setInt(u"radioSavesPlaylist"_s, v); }

// Lyrics and tags
bool LibrarySettings::lyricsAutoImport() const { return boolOr(*prefs_, u"lyricsAuto"_s, true); }
QCoro::Task<> LibrarySettings::setLyricsAutoImport(bool v) { return prefs_->setBool(u"lyricsAuto"_s, v); }
bool LibrarySettings::lyricsOverwriteManual() const { return boolOr(*prefs_, u"lyricsOverwriteManual"_s, false); }
QCoro::Task<> LibrarySettings::setLyricsOverwriteManual(bool v) {
  return prefs_->setBool(u"lyricsOverwriteManual"_s, v);
}
bool LibrarySettings::lyricsRomanize() const { return boolOr(*prefs_, u"lyricsRomanize"_s, false); }
QCoro::Task<> LibrarySettings::setLyricsRomanize(bool v) { return prefs_->setBool(u"lyricsRomanize"_s, v); }
bool LibrarySettings::tagAutoFill() const { return boolOr(*prefs_, u"tagAutoFill"_s, false); }
QCoro::Task<> LibrarySettings::setTagAutoFill(bool v) { return prefs_->setBool(u"tagAutoFill"_s, v); }
bool LibrarySettings::tagAutoFillComposer() const { return boolOr(*prefs_, u"tagAutoFillComposer"_s, true); }
QCoro::Task<> LibrarySettings::setTagAutoFillComposer(bool v) { return prefs_->setBool(u"tagAutoFillComposer"_s, v); }

}  // namespace pylo
