#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <memory>
#include <optional>

#include "ui/library/album_page_state.h"
#include "ui/library/albums_tab_state.h"
#include "ui/library/artist_page_state.h"
#include "ui/library/artists_tab_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

class PlayerController;

// The scroll place of a tab's list, kept for the run by the engine that shows it under the
// page's key ("library.albums"), so a tab built again opens where it was left.
class ListPlace : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  static ListPlace& of(QQmlEngine& engine, const QString& pageKey);
  std::optional<double> y;
};

// A tab's view: its list's place once it stands below the app's scope.
class TabView : public ServicesItem {
  Q_OBJECT
  // Whether the list was scrolled before, and where to.
  Q_PROPERTY(bool hasPlace READ hasPlace NOTIFY placeChanged)
  Q_PROPERTY(double placeY READ placeY WRITE setPlaceY NOTIFY placeChanged)
 public:
  using ServicesItem::ServicesItem;
  bool hasPlace() const { return place_ && place_->y.has_value(); }
  double placeY() const { return place_ ? place_->y.value_or(0) : 0; }
  void setPlaceY(double y);
 signals:
  void placeChanged();
 protected:
  void keepPlace(QQmlEngine& engine, const QString& pageKey);
 private:
  QPointer<ListPlace> place_;
};

// The albums tab's reach to the library: `state` is none until the item stands below the
// app's scope.
class AlbumsTabView : public TabView {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::AlbumsTabState* state READ state NOTIFY stateChanged)
 public:
  explicit AlbumsTabView(QQuickItem* parent = nullptr) : TabView(parent) {}
  ~AlbumsTabView() override;
  AlbumsTabState* state() const { return state_.get(); }
 signals:
  void stateChanged();
 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;
 private:
  std::unique_ptr<AlbumsTabState> state_;
};

class ArtistsTabView : public TabView {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::ArtistsTabState* state READ state NOTIFY stateChanged)
 public:
  explicit ArtistsTabView(QQuickItem* parent = nullptr) : TabView(parent) {}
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
