#include "ui/games/game_cards.h"

namespace pylo {

QStringList gameCardSources() {
  static const QStringList cards = {QStringLiteral("screens/games/LyricGapCard.qml")};
  return cards;
}

}  // namespace pylo
