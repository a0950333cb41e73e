#pragma once

#include <QDBusConnection>

namespace pylo {

class KaraokeController;

// Karaoke mode keeps the display awake through the screen saver's hold on the session bus;
// the hold lives as long as the controller.
void holdDisplayForKaraoke(KaraokeController& karaoke, QDBusConnection bus = QDBusConnection::sessionBus());

}  // namespace pylo
