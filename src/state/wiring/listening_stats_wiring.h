#pragma once

#include <memory>

#include <QObject>

#include "core/util/timer_source.h"

namespace pylo {

class LibraryController;
class ListenLog;
class ListeningStatsController;
class TagsController;

// A statistics counter over the listening log, the library's songs and the tags, hearing the
// changes of all three; the page that asks for it owns it. There is no streaming account in
// this build, so no song is known by its streaming title alone.
std::unique_ptr<ListeningStatsController> makeListeningStatsController(const ListenLog& log,
                                                                       const LibraryController& library,
                                                                       const TagsController& tags,
                                                                       TimerSource& timers = TimerSource::system(),
                                                                       QObject* parent = nullptr);

}  // namespace pylo
