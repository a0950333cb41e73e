#pragma once

#include <QStringList>

namespace pylo {

// The cards of the games hub after name that tune's own, as QML files under the screens'
// module ("screens/games/LyricGapCard.qml"). A game joins the hub with one line here; its card
// makes its own controller when it first stands in the hub.
QStringList gameCardSources();

}  // namespace pylo
