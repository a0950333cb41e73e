#pragma once

#include <QUrl>

#include "domain/library/media_source.h"

namespace pylo::test {

// Songs whose ref is the path of a local file, as the library's own source plays them.
class LocalFiles : public MediaSource, public InstantMediaSource {
 public:
  QString id() const override { return "local"; }
  TrackActionSet supportedActions() const override { return {}; }
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr track) override {
    co_return ResolveResult(QUrl::fromLocalFile(track->ref));
  }
};

}  // namespace pylo::test
