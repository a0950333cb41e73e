#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "ui/library/library_songs_model.h"

namespace pylo {

class LibraryController;
class SelectionController;

// What the songs tab shows and does: which panel stands (busy, no folders, no access, no
// music, the list), the toolbar's texts, and the rows' taps, which go to the selection and,
// for a plain tap outside a selection, play the visible songs from the tapped one.
class SongsTabState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the songs tab's view over the library")
  Q_PROPERTY(pylo::LibrarySongsModel* rows READ rows CONSTANT)
  Q_PROPERTY(QString panel READ panel NOTIFY panelChanged)
  Q_PROPERTY(bool onlyNonMusic READ onlyNonMusic NOTIFY panelChanged)
  Q_PROPERTY(bool pickedFolders READ pickedFolders CONSTANT)
  Q_PROPERTY(bool hasScanCount READ hasScanCount NOTIFY progressChanged)
  Q_PROPERTY(int songsFound READ songsFound NOTIFY progressChanged)
  Q_PROPERTY(int scanDone READ scanDone NOTIFY progressChanged)
  Q_PROPERTY(int scanTotal READ scanTotal NOTIFY progressChanged)
  Q_PROPERTY(QString countLabel READ countLabel NOTIFY toolbarChanged)
  Q_PROPERTY(bool filterActive READ filterActive NOTIFY toolbarChanged)
  Q_PROPERTY(QString sortLabel READ sortLabel NOTIFY toolbarChanged)
  Q_PROPERTY(bool selecting READ selecting NOTIFY selectingChanged)
  Q_PROPERTY(bool desktop READ desktop WRITE setDesktop NOTIFY desktopChanged)
  Q_PROPERTY(double place READ place WRITE setPlace NOTIFY placeChanged)

 public:
  struct Hooks {
    // Plays the list from the song at the index.
    std::function<void(TrackList, int)> play;
    std::function<void()> openFolders;
    std::function<void()> grantAccess;
    std::function<void()> rescan;
  };

  SongsTabState(LibraryController& library, SelectionController& selection, LibrarySongsModel::PlayerLook player,
                Hooks hooks, bool pickedFolders, QObject* parent = nullptr);

  LibrarySongsModel* rows() { return &rows_; }
  // "loading", "noFolders", "permissionDenied", "noMusic" or "list".
  QString panel() const;
  // The library holds only audio that is kept out as not music.
  bool onlyNonMusic() const;
  bool pickedFolders() const { return pickedFolders_; }
  bool hasScanCount() const;
  int songsFound() const;
  int scanDone() const;
  int scanTotal() const;
  // "340 songs", or "12 of 340 songs" under a filter.
  QString countLabel() const;
  bool filterActive() const;
  // "Title ↑"
  QString sortLabel() const;
  bool selecting() const { return rows_.selecting(); }
  bool desktop() const { return rows_.desktop(); }
  void setDesktop(bool desktop);
  // Where the list stood, for the run: the tab remembers it when it goes.
  double place() const { return place_; }
  void setPlace(double place);

  // A tap on a song row; `modifiers` are Qt's keyboard modifiers held at the click.
  Q_INVOKABLE void tap(int row, int modifiers);
  // A long press starts a library selection with the song (not while one is open).
  Q_INVOKABLE void longPress(int row);
  Q_INVOKABLE void toggleGroup(int row);
  // "1 song", "12 songs": a group header's count.
  Q_INVOKABLE QString songCount(int count) const;
  Q_INVOKABLE void resetFilters();
  Q_INVOKABLE void openFolders();
  Q_INVOKABLE void grantAccess();
  Q_INVOKABLE void rescan();
  // The no-music panel's action: the music folders page when only non-music turned up, else a rescan.
  Q_INVOKABLE void noMusicAction();
  // The catalogue was replaced: the texts follow.
  void catalogueReplaced();

 signals:
  void panelChanged();
  void progressChanged();
  void toolbarChanged();
  void selectingChanged();
  void desktopChanged();
  void placeChanged();

 private:
  void libraryChanged();

  LibraryController& library_;
  SelectionController& selection_;
  Hooks hooks_;
  bool pickedFolders_ = false;
  LibrarySongsModel rows_;
  QString panel_;
  double place_ = 0;
};

}  // namespace pylo
