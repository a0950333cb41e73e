#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/discover/catalogue_page_state.h"
#include "ui/discover/discover_screen_state.h"
#include "ui/discover/suggestion_list_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The discover page's reach to the container: `discover` is none until the item stands below
// the app's scope.
class DiscoverView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::DiscoverScreenState* discover READ discover NOTIFY discoverChanged)
 public:
  explicit DiscoverView(QQuickItem* parent = nullptr);
  ~DiscoverView() override;

  DiscoverScreenState* discover() const { return state_.get(); }

 signals:
  void discoverChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<DiscoverScreenState> state_;
};

// A catalogue artist's or album's page: `item` is the page's argument, `album` tells which.
class CataloguePageView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString item READ item WRITE setItem NOTIFY pageChanged)
  Q_PROPERTY(bool album READ album WRITE setAlbum NOTIFY pageChanged)
  Q_PROPERTY(pylo::CataloguePageState* page READ page NOTIFY pageChanged)
 public:
  explicit CataloguePageView(QQuickItem* parent = nullptr);
  ~CataloguePageView() override;

  QString item() const { return item_; }
  void setItem(const QString& item);
  bool album() const { return album_; }
  void setAlbum(bool album);
  CataloguePageState* page() const { return state_.get(); }

 signals:
  void pageChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  void make();

  QString item_;
  bool album_ = false;
  AppServices* services_ = nullptr;
  QQmlEngine* engine_ = nullptr;
  std::unique_ptr<CataloguePageState> state_;
};

// A playlist page's suggestions: `list` is none until the item stands below the app's scope
// and has its playlist.
class SuggestionListView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qint64 playlistId READ playlistId WRITE setPlaylistId NOTIFY listChanged)
  Q_PROPERTY(pylo::SuggestionListState* list READ list NOTIFY listChanged)
 public:
  explicit SuggestionListView(QQuickItem* parent = nullptr);
  ~SuggestionListView() override;

  qint64 playlistId() const { return playlistId_; }
  void setPlaylistId(qint64 id);
  SuggestionListState* list() const { return state_.get(); }

 signals:
  void listChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  void make();

  qint64 playlistId_ = 0;
  AppServices* services_ = nullptr;
  QQmlEngine* engine_ = nullptr;
  std::unique_ptr<SuggestionListState> state_;
};

}  // namespace pylo
