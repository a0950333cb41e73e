#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/discover/catalogue_page_state.h"
#include "ui/discover/discover_screen_state.h"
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

}  // namespace pylo
