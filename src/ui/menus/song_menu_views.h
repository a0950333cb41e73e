#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/menus/song_menu_sheet_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

class TrackActionsView;

// The song menu sheet's reach to the container, for the song of `trackId`; `state` is none
// until the item stands below the app's scope (and stays none for a song that is gone).
class SongMenuSheetView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString trackId MEMBER trackId_ NOTIFY optionsChanged)
  Q_PROPERTY(bool hideAlbum MEMBER hideAlbum_ NOTIFY optionsChanged)
  Q_PROPERTY(bool hideArtist MEMBER hideArtist_ NOTIFY optionsChanged)
  Q_PROPERTY(int queueIndex MEMBER queueIndex_ NOTIFY optionsChanged)
  Q_PROPERTY(int sheetId MEMBER sheetId_ NOTIFY optionsChanged)
  Q_PROPERTY(pylo::SongMenuSheetState* state READ state NOTIFY stateChanged)
 public:
  explicit SongMenuSheetView(QQuickItem* parent = nullptr);
  ~SongMenuSheetView() override;
  SongMenuSheetState* state() const { return state_.get(); }

 signals:
  void optionsChanged();
  void stateChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  // Once bound and given the song and the sheet (the sheet's id comes after its creation).
  void make();

  AppServices* services_ = nullptr;
  QQmlEngine* engine_ = nullptr;
  QString trackId_;
  bool hideAlbum_ = false;
  bool hideArtist_ = false;
  int queueIndex_ = -1;
  int sheetId_ = 0;
  std::unique_ptr<SongMenuSheetState> state_;
};

// The edit-song sheet's reach, for the song of `trackId`.
class EditSongSheetView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString trackId MEMBER trackId_ NOTIFY optionsChanged)
  Q_PROPERTY(int sheetId MEMBER sheetId_ NOTIFY optionsChanged)
  Q_PROPERTY(pylo::EditSongSheetState* state READ state NOTIFY stateChanged)
 public:
  explicit EditSongSheetView(QQuickItem* parent = nullptr);
  ~EditSongSheetView() override;
  EditSongSheetState* state() const { return state_.get(); }

 signals:
  void optionsChanged();
  void stateChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  void make();

  AppServices* services_ = nullptr;
  QQmlEngine* engine_ = nullptr;
  QString trackId_;
  int sheetId_ = 0;
  std::unique_ptr<EditSongSheetState> state_;
};

// The live parts of a song's sheets in the container.
SongSheetLive songSheetLive(AppServices& services, TrackPtr track);

}  // namespace pylo
