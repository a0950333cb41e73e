#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/library/album_page_state.h"
#include "ui/library/albums_tab_state.h"
#include "ui/library/artist_page_state.h"
#include "ui/library/artists_tab_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

class PlayerController;

// The albums tab's reach to the library: `state` is none until the item stands below the
// app's scope.
class AlbumsTabView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::AlbumsTabState* state READ state NOTIFY stateChanged)
 public:
  explicit AlbumsTabView(QQuickItem* parent = nullptr) : ServicesItem(parent) {}
  ~AlbumsTabView() override;
  AlbumsTabState* state() const { return state_.get(); }
 signals:
  void stateChanged();
 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;
 private:
  std::unique_ptr<AlbumsTabState> state_;
};

class ArtistsTabView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::ArtistsTabState* state READ state NOTIFY stateChanged)
 public:
  explicit ArtistsTabView(QQuickItem* parent = nullptr) : ServicesItem(parent) {}
  ~ArtistsTabView() override;
  ArtistsTabState* state() const { return state_.get(); }
 signals:
  void stateChanged();
 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;
 private:
  std::unique_ptr<ArtistsTabState> state_;
};

class AlbumPageView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::AlbumPageState* state READ state NOTIFY stateChanged)
 public:
  explicit AlbumPageView(QQuickItem* parent = nullptr) : ServicesItem(parent) {}
  ~AlbumPageView() override;
  AlbumPageState* state() const { return state_.get(); }
 signals:
  void stateChanged();
 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;
 private:
  std::unique_ptr<AlbumPageState> state_;
};

class ArtistPageView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::ArtistPageState* state READ state NOTIFY stateChanged)
 public:
  explicit ArtistPageView(QQuickItem* parent = nullptr) : ServicesItem(parent) {}
  ~ArtistPageView() override;
  ArtistPageState* state() const { return state_.get(); }
 signals:
  void stateChanged();
 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;
 private:
  std::unique_ptr<ArtistPageState> state_;
};

// The album and artist pages' calls into the player: each list goes to it whole.
GroupPlayer groupPlayerOf(PlayerController& player);

}  // namespace pylo
