#pragma once

#include <QTemporaryDir>

#include <qcoro/qcorotask.h>

#include "core/storage/app_storage.h"
#include "core/storage/preferences.h"
#include "core/stores/podcast_store.h"
#include "data/podcasts/podcast_cache.h"
#include "data/podcasts/podcast_rss.h"
#include "state/podcasts/podcasts_controller.h"

namespace pylo::test {

// A podcasts controller over stores of its own in a temporary folder, for the tests that follow
// shows served on 127.0.0.1.
struct PodcastStack {
  QTemporaryDir dir;
  Preferences prefs;
  PodcastStore store{prefs};
  FileAppStorage storage{[this]() -> QCoro::Task<QString> { co_return dir.path(); }};
  PodcastCache cache{storage, dir.path()};
  PodcastRss rss;
  PodcastsController podcasts{store, cache, rss};
};

}  // namespace pylo::test
