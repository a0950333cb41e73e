#include "ui/games/game_cards.h"

namespace pylo {

QStringList gameCardSources() {
  static const QStringList cards = {QStringLiteral("screens/games/LyricGapCard.qml"),
                                    QStringLiteral("screens/games/TapBeatCard.qml")};
  return cards;
}

}  // namespace pylo
