#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/playlists/playlist_details_state.h"
#include "ui/playlists/playlist_menu_state.h"
#include "ui/playlists/playlist_screen_state.h"
#include "ui/queue/services_item.h"

class QQuickItem;

namespace pylo {

// The playlist page's reach to the container: `state` is none until the item stands below the
// app's scope.
class PlaylistScreenView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::PlaylistScreenState* state READ state NOTIFY stateChanged)
 public:
  explicit PlaylistScreenView(QQuickItem* parent = nullptr) : ServicesItem(parent) {}
  ~PlaylistScreenView() override;
  PlaylistScreenState* state() const { return state_.get(); }
 signals:
  void stateChanged();
 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;
 private:
  std::unique_ptr<PlaylistScreenState> state_;
};

// The menu sheet's: `screen` is the page that opened it, checked after every wait.
class PlaylistMenuView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::PlaylistMenuState* state READ state NOTIFY stateChanged)
  Q_PROPERTY(qint64 playlistId READ playlistId WRITE setPlaylistId NOTIFY playlistIdChanged)
  Q_PROPERTY(int sheetId MEMBER sheetId_ NOTIFY playlistIdChanged)
  Q_PROPERTY(QObject* screen MEMBER screen_ NOTIFY playlistIdChanged)
 public:
  explicit PlaylistMenuView(QQuickItem* parent = nullptr) : ServicesItem(parent) {}
  ~PlaylistMenuView() override;
  PlaylistMenuState* state() const { return state_.get(); }
  qint64 playlistId() const { return id_; }
  void setPlaylistId(qint64 id);
 signals:
  void stateChanged();
  void playlistIdChanged();
 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;
 private:
  std::unique_ptr<PlaylistMenuState> state_;
  qint64 id_ = 0;
  int sheetId_ = 0;
  QPointer<QObject> screen_;
};

class PlaylistDetailsView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::PlaylistDetailsState* state READ state NOTIFY stateChanged)
  Q_PROPERTY(qint64 playlistId READ playlistId WRITE setPlaylistId NOTIFY playlistIdChanged)
  Q_PROPERTY(int sheetId MEMBER sheetId_ NOTIFY playlistIdChanged)
 public:
  explicit PlaylistDetailsView(QQuickItem* parent = nullptr) : ServicesItem(parent) {}
  ~PlaylistDetailsView() override;
  PlaylistDetailsState* state() const { return state_.get(); }
  qint64 playlistId() const { return id_; }
  void setPlaylistId(qint64 id);
 signals:
  void stateChanged();
  void playlistIdChanged();
 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;
 private:
  std::unique_ptr<PlaylistDetailsState> state_;
  qint64 id_ = 0;
  int sheetId_ = 0;
};

// Where other screens open a playlist's sheets: its menu (from its page) and its details.
class PlaylistPages : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;
  // `screen` is the page the menu's flows check for.
  Q_INVOKABLE void showMenu(QQuickItem* item, qint64 playlistId, QObject* screen);
  Q_INVOKABLE void showDetails(QQuickItem* item, qint64 playlistId);
};

}  // namespace pylo
