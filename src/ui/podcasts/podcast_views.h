#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/podcasts/podcasts_screen_state.h"
#include "ui/queue/services_item.h"
#include "ui/radio/radio_screen_state.h"

namespace pylo {

// The podcasts page's reach to the container: `podcasts` is none until the item stands below
// the app's scope.
class PodcastsView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::PodcastsScreenState* podcasts READ podcasts NOTIFY podcastsChanged)
 public:
  explicit PodcastsView(QQuickItem* parent = nullptr);
  ~PodcastsView() override;
  PodcastsScreenState* podcasts() const { return state_.get(); }

 signals:
  void podcastsChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<PodcastsScreenState> state_;
};

// A show's page for `feed`.
class PodcastShowView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString feed MEMBER feed_ NOTIFY feedChanged)
  Q_PROPERTY(pylo::PodcastShowState* show READ show NOTIFY showChanged)
 public:
  explicit PodcastShowView(QQuickItem* parent = nullptr);
  ~PodcastShowView() override;
  PodcastShowState* show() const { return state_.get(); }

 signals:
  void feedChanged();
  void showChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  QString feed_;
  std::unique_ptr<PodcastShowState> state_;
};

class RadioPageView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::RadioScreenState* radio READ radio NOTIFY radioChanged)
 public:
  explicit RadioPageView(QQuickItem* parent = nullptr);
  ~RadioPageView() override;
  RadioScreenState* radio() const { return state_.get(); }

 signals:
  void radioChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<RadioScreenState> state_;
};

}  // namespace pylo
