#pragma once

#include <QUrl>

#include "domain/library/media_source.h"

namespace pylo::test {

// Songs whose ref names a file in one music folder.
class MusicFolderSource : public MediaSource, public InstantMediaSource {
 public:
  QString id() const override { return "local"; }
  TrackActionSet supportedActions() const override { return {}; }
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr track) override {
    co_return ResolveResult(QUrl::fromLocalFile("/music/" + track->ref + ".flac"));
  }
};

}  // namespace pylo::test
