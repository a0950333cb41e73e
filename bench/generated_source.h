#pragma once

// A library source that answers a generated library from its first load, as a scan would.
#include <qcoro/qcorotask.h>

#include "domain/library/media_source.h"

namespace pylo::bench {

class GeneratedSource : public LibrarySource {
 public:
  explicit GeneratedSource(TrackList tracks) : songs(std::move(tracks)) {}

  QString id() const override { return u"local"_qs; }
  TrackActionSet supportedActions() const override { return {}; }
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr) override { co_return ResolveResult(QUrl()); }
  QCoro::Task<LibraryLoad> loadTracks() override { co_return LibraryLoad(songs); }
  QCoro::Task<LibraryLoad> rescan(QSet<QString>) override { co_return LibraryLoad(songs); }
  QCoro::Task<bool> requestAccess() override { co_return true; }
  void forget(const QStringList&) override {}
  bool lastLoadScanned() const override { return true; }
  QMap<QString, QString> markedFolders() const override { return {}; }

  TrackList songs;
};

}  // namespace pylo::bench
