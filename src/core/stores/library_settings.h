#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include <qcoro/qcorotask.h>

namespace pylo {

class Preferences;

// The keys of the music folders, the library's sort orders and filters, lyrics and tag filling.
class LibrarySettings {
 public:
  explicit LibrarySettings(Preferences& preferences) : prefs_(&preferences) {}

  // Library and folders
  QStringList musicFolders() const;
  QCoro::Task<> setMusicFolders(const QStringList& value);
  QStringList pickedMusicFolders() const;
  QCoro::Task<> setPickedMusicFolders(const QStringList& value);
  QStringList excludedFolders() const;
  QCoro::Task<> setExcludedFolders(const QStringList& value);
  QStringList removedFolders() const;
  QCoro::Task<> setRemovedFolders(const QStringList& value);
  std::optional<bool> hideNonMusic() const;
  QCoro::Task<> setHideNonMusic(bool value);
  QStringList nonMusicShown() const;
  QCoro::Task<> setNonMusicShown(const QStringList& value);
  QStringList nonMusicShownAlone() const;
  QCoro::Task<> setNonMusicShownAlone(const QStringList& value);
  std::optional<qint64> lastScanAt() const;
  bool folderAsAlbum() const;
  QCoro::Task<> setFolderAsAlbum(bool value);
  QString sortKey() const;
  QCoro::Task<> setSortKey(const QString& value);
  bool sortDesc() const;
  QCoro::Task<> setSortDesc(bool value);
  QString albumSortKey() const;
  QCoro::Task<> setAlbumSortKey(const QString& value);
  bool albumSortDesc() const;
  QCoro::Task<> setAlbumSortDesc(bool value);
  QString artistSortKey() const;
  QCoro::Task<> setArtistSortKey(const QString& value);
  bool artistSortDesc() const;
  QCoro::Task<> setArtistSortDesc(bool value);
  QStringList savedFilters() const;
  QCoro::Task<> setSavedFilters(const QStringList& value);
  QStringList collapsedPlaylistFolders() const;
  QCoro::Task<> setCollapsedPlaylistFolders(const QStringList& value);
  qint64 savedQueueCount() const;
  QCoro::Task<> setSavedQueueCount(qint64 value);
  std::optional<qint64> radioSavesPlaylistId() const;
  QCoro::Task<> setRadioSavesPlaylistId(qint64 value);

  // Lyrics and tags
  bool lyricsAutoImport() const;
  QCoro::Task<> setLyricsAutoImport(bool value);
  bool lyricsOverwriteManual() const;
  QCoro::Task<> setLyricsOverwriteManual(bool value);
  bool lyricsRomanize() const;
  QCoro::Task<> setLyricsRomanize(bool value);
  bool tagAutoFill() const;
  QCoro::Task<> setTagAutoFill(bool value);
  bool tagAutoFillComposer() const;
  QCoro::Task<> setTagAutoFillComposer(bool value);

 private:
  Preferences* prefs_;
};

}  // namespace pylo
