#pragma once

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/podcasts/chapters_sheet_state.h"
#include "ui/podcasts/episode_sheet_state.h"
#include "ui/podcasts/podcast_storage_state.h"
#include "ui/podcasts/podcasts_screen_state.h"
#include "ui/podcasts/show_preview_state.h"
#include "ui/podcasts/show_settings_state.h"
#include "ui/queue/services_item.h"
#include "ui/radio/radio_filter_state.h"
#include "ui/radio/radio_screen_state.h"

namespace pylo {

class AppServices;
class RadioController;
class ToastQueue;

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
  // The menu's downloads and storage choice.
  void storageAsked();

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

// The episode sheet of `reference` over the podcasts, the player and the navigation.
class EpisodeSheetView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString reference MEMBER reference_ NOTIFY referenceChanged)
  Q_PROPERTY(pylo::EpisodeSheetState* episode READ episode NOTIFY episodeChanged)
 public:
  explicit EpisodeSheetView(QQuickItem* parent = nullptr);
  ~EpisodeSheetView() override;
  EpisodeSheetState* episode() const { return state_.get(); }

 signals:
  void referenceChanged();
  void episodeChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  QString reference_;
  std::unique_ptr<EpisodeSheetState> state_;
};

// The settings sheet of the followed show of `feed`.
class ShowSettingsView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString feed MEMBER feed_ NOTIFY feedChanged)
  Q_PROPERTY(pylo::ShowSettingsState* settings READ settings NOTIFY settingsChanged)
 public:
  explicit ShowSettingsView(QQuickItem* parent = nullptr);
  ~ShowSettingsView() override;
  ShowSettingsState* settings() const { return state_.get(); }

 signals:
  void feedChanged();
  void settingsChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  QString feed_;
  std::unique_ptr<ShowSettingsState> state_;
};

// The chapters sheet of the episode playing.
class ChaptersSheetView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::ChaptersSheetState* chapters READ chapters NOTIFY chaptersChanged)
 public:
  explicit ChaptersSheetView(QQuickItem* parent = nullptr);
  ~ChaptersSheetView() override;
  ChaptersSheetState* chapters() const { return state_.get(); }

 signals:
  void chaptersChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<ChaptersSheetState> state_;
};

// The preview sheet of a directory's show, given as `result` (the fields of a `ShowResult`).
class ShowPreviewView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantMap result MEMBER result_ NOTIFY resultChanged)
  Q_PROPERTY(pylo::ShowPreviewState* preview READ preview NOTIFY previewChanged)
 public:
  explicit ShowPreviewView(QQuickItem* parent = nullptr);
  ~ShowPreviewView() override;
  ShowPreviewState* preview() const { return state_.get(); }

 signals:
  void resultChanged();
  void previewChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  QVariantMap result_;
  std::unique_ptr<ShowPreviewState> state_;
};

// The downloads and storage sheet's reach to the podcasts and the network setting.
class PodcastStorageView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::PodcastStorageState* storage READ storage NOTIFY storageChanged)
 public:
  explicit PodcastStorageView(QQuickItem* parent = nullptr);
  ~PodcastStorageView() override;
  PodcastStorageState* storage() const { return state_.get(); }

 signals:
  void storageChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<PodcastStorageState> state_;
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

// Saves the song a playing station says is on air (or the one before it) to the radio saves
// playlist, for the now-playing page's save action.
class HeardSaveView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool saving READ saving NOTIFY changed)
  Q_PROPERTY(bool hasLine READ hasLine NOTIFY changed)
 public:
  explicit HeardSaveView(QQuickItem* parent = nullptr);
  ~HeardSaveView() override;
  bool saving() const;
  // The station says what is on air now.
  bool hasLine() const;
  Q_INVOKABLE void save(bool previous);

 signals:
  void changed();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  QPointer<AppServices> services_;
  QPointer<ToastQueue> toasts_;
  QPointer<RadioController> radio_;
};

// The radio filter sheet's working copy over the radio controller.
class RadioFilterView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::RadioFilterState* filter READ filter NOTIFY filterChanged)
 public:
  explicit RadioFilterView(QQuickItem* parent = nullptr);
  ~RadioFilterView() override;
  RadioFilterState* filter() const { return state_.get(); }

 signals:
  void filterChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<RadioFilterState> state_;
};

}  // namespace pylo
