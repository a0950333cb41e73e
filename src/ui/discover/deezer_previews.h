#pragma once

#include <QList>

#include "data/catalogue/deezer_track.h"

namespace pylo {

class NavController;
class PlayerController;
class ToastQueue;

// Plays the catalogue tracks that have a preview from the tapped one and opens now playing;
// a tapped track without a preview (or a list without any) plays nothing and says so.
void playDeezerPreviews(PlayerController& player, NavController& nav, ToastQueue* toasts,
                        const QList<DeezerTrack>& tracks, int index);

}  // namespace pylo
