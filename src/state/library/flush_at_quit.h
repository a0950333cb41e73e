#pragma once

#include <QObject>
#include <functional>

namespace pylo {

class Preferences;

// At quit (also after SIGTERM, which quits), runs `flush` and then writes the preferences, so
// that changes a store holds back reach the disk: the preferences' own flush at quit may run
// before the store has handed them over. The connection ends with `owner`.
void flushAtQuit(QObject* owner, Preferences& preferences, std::function<void()> flush);

}  // namespace pylo
