#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

#include "core/text/dates.h"
#include "domain/library/track.h"

namespace pylo {

class PodcastsController;
struct Episode;

// What the episode sheet reaches besides the controller.
struct EpisodeSheetInputs {
  std::function<void(TrackList tracks, int index)> play;
  std::function<void(TrackPtr track)> playNext;
  std::function<void(TrackPtr track)> addToQueue;
  std::function<void()> openNow;
  std::function<void(const QString& feed)> openShow;
  std::function<void(const QString& text)> share;
  // Shown only while the page that opened the sheet stands.
  std::function<void(const QString& message)> toast;
  std::function<UiLocale()> locale;
  std::function<QDateTime()> now;
};

// The text an episode is shared with: its title and link (the show's when it has none), else
// its title and the show's.
QString episodeShareText(const PodcastsController& podcasts, const Episode& episode);
// The facts of an episode: its show, date and length, empty parts left out.
QString episodeFacts(const PodcastsController& podcasts, const Episode& episode, const UiLocale& locale,
                     const QDateTime& now, bool withShow);

// One episode's menu: play, play next, queue, the download (start, cancel, remove, try again),
// played or not, its show and sharing. Its options follow the controller while open.
class EpisodeSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the episode sheet's view")
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString facts READ facts NOTIFY changed)
  Q_PROPERTY(QString description READ description NOTIFY changed)
  // {value, label, icon (one of the kit's pictures), detail, divider}: divider rows stand between
  // the groups.
  Q_PROPERTY(QVariantList options READ options NOTIFY changed)
 public:
  EpisodeSheetState(PodcastsController& podcasts, QString reference, EpisodeSheetInputs inputs,
                    QObject* parent = nullptr);
  ~EpisodeSheetState() override;

  QString title() const;
  QString facts() const;
  QString description() const;
  QVariantList options() const;
  // Runs an option; true when the sheet closes first.
  Q_INVOKABLE bool choose(const QString& value);

 signals:
  void changed();

 private:
  std::optional<Episode> episode() const;
  TrackPtr track() const;

  PodcastsController* podcasts_;
  QString reference_;
  EpisodeSheetInputs inputs_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
