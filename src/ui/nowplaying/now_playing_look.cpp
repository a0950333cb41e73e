#include "ui/nowplaying/now_playing_look.h"

#include "core/theme/pylo_paint.h"
#include "ui/theme/current_theme_qml.h"

namespace pylo {

namespace {

const PaintView::Readers& lookReaders() {
  static const PaintView::Readers all = {
      {"artShape", [](const PyloPaint& p) { return QVariant(int(p.theme().player.artShape)); }},
      {"artShadow", [](const PyloPaint& p) { return QVariant(p.theme().player.artShadow); }},
      {"coverGlows", [](const PyloPaint& p) { return QVariant(p.theme().player.backdrop != PlayerBackdrop::page); }},
  };
  return all;
}

}  // namespace

NowPlayingLook::NowPlayingLook(QObject* parent) : PaintView(lookReaders(), parent) { followCurrentPaint(this); }

double NowPlayingLook::artRadius(double size, double cardRadius) const {
  switch (PlayerArtShape(artShape())) {
    case PlayerArtShape::square: return 0;
    case PlayerArtShape::circle: return size / 2;
    case PlayerArtShape::rounded: break;
  }
  return cardRadius;
}

}  // namespace pylo
