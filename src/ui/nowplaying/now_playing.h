#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "ui/nowplaying/now_playing_model.h"

namespace pylo {

class AppServices;

// The one model of the song now playing for a service container, made on first use with the
// container's likes, sources and settings.
NowPlayingModel* sharedNowPlaying(AppServices& services);

// Puts the shared model within reach of a surface's bindings: the mini player, the
// now-playing page and the desktop bar each place one and bind to its `model`.
class NowPlaying : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::NowPlayingModel* model READ model NOTIFY modelChanged)
 public:
  explicit NowPlaying(QQuickItem* parent = nullptr);

  NowPlayingModel* model() const { return model_; }

 signals:
  void modelChanged();

 protected:
  void componentComplete() override;

 private:
  QPointer<NowPlayingModel> model_;
};

}  // namespace pylo
