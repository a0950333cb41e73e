#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

#include "core/text/dates.h"
#include "data/podcasts/podcast.h"
#include "data/podcasts/podcast_directories.h"
#include "domain/library/track.h"

namespace pylo {

class PodcastsController;

struct ShowPreviewInputs {
  std::function<void(TrackList tracks, int index)> play;
  std::function<void()> openNow;
  std::function<void(const QString& feed)> openShow;
  std::function<UiLocale()> locale;
};

// A directory's show before it is followed: its facts, follow or open, and its five most
// recent episodes, each playable at once.
class ShowPreviewState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the show preview sheet's view")
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
  Q_PROPERTY(QString description READ description CONSTANT)
  Q_PROPERTY(QString artwork READ artwork CONSTANT)
  Q_PROPERTY(bool following READ following NOTIFY changed)
  Q_PROPERTY(bool loading READ loading NOTIFY changed)
  // {title, detail}
  Q_PROPERTY(QVariantList episodes READ episodes NOTIFY changed)
 public:
  ShowPreviewState(PodcastsController& podcasts, ShowResult result, ShowPreviewInputs inputs, QObject* parent = nullptr);
  ~ShowPreviewState() override;

  QString title() const { return result_.title; }
  QString subtitle() const { return result_.subtitle(); }
  QString description() const;
  QString artwork() const { return result_.artwork; }
  bool following() const;
  bool loading() const { return loading_; }
  QVariantList episodes() const;

  // Follows the show, or opens the page of the one followed.
  Q_INVOKABLE void followOrOpen();
  Q_INVOKABLE void play(int index);

  static constexpr int kShown = 5;

 signals:
  void changed();

 private:
  PodcastsController* podcasts_;
  ShowResult result_;
  ShowPreviewInputs inputs_;
  QList<Episode> episodes_;
  bool loading_ = true;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
