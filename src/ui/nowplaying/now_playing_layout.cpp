#include "ui/nowplaying/now_playing_layout.h"

#include <algorithm>

namespace pylo {

namespace {

constexpr double kFitRoom = 220;
constexpr double kLandscapeRoom = 112;
constexpr double kLeastScrollingCover = 180;
constexpr double kSideBySideWidth = 720;

}  // namespace

NowPlacement placeNowPlaying(const NowMeasures& m) {
  const double w = std::max(0.0, m.width);
  const double h = std::max(0.0, m.height);
  NowPlacement out;
  if (m.desktop && w >= kSideBySideWidth) {
    out.arrangement = NowArrangement::sideBySide;
    out.cover = std::max(160.0, std::min({480.0, h - m.header - 48, w - 48 - 48 - 360}));
    out.column = std::max(0.0, std::min(520.0, w - 48 - 48 - out.cover));
    return out;
  }
  const double room = h - m.chrome;
  bool fits = room >= kFitRoom;
  double fitRoom = room;
  if (!fits && w >= h) {
    if (room >= kLandscapeRoom) {
      fits = true;
    } else if (const double compactRoom = h - m.chromeCompact; compactRoom >= kLandscapeRoom) {
      fits = true;
      fitRoom = compactRoom;
      out.compactActions = true;
    }
  }
  out.arrangement = fits ? NowArrangement::fittingColumn : NowArrangement::scrollingColumn;
  out.cover = std::max(0.0, fits ? std::min(w - 48, fitRoom) : std::min(w - 48, std::max(room, kLeastScrollingCover)));
  return out;
}

NowHeaderLabel placeNowHeaderLabel(double row, double trailing, double text, double least) {
  const double side = std::max(44.0, trailing);
  const double centred = std::max(0.0, row - 2 * side - 32);
  NowHeaderLabel out;
  if (text <= centred || centred >= least) {
    out.width = std::min(text, centred);
    out.lead = (row - out.width) / 2;
    return out;
  }
  out.width = std::min(text, std::max(0.0, row - 44 - trailing - 32));
  out.lead = std::max(60.0, std::min((row - out.width) / 2, row - trailing - 16 - out.width));
  return out;
}

void NowPlayingLayout::setDesktop(bool v) {
  if (v == desktop_) return;
  desktop_ = v;
  emit measuresChanged();
  replaceSoon();
}

void NowPlayingLayout::set(qreal& field, qreal v) {
  if (v == field) return;
  field = v;
  emit measuresChanged();
  replaceSoon();
}

void NowPlayingLayout::replaceSoon() {
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(this, &NowPlayingLayout::replace, Qt::QueuedConnection);
}

void NowPlayingLayout::replace() {
  pending_ = false;
  const NowPlacement now = placeNowPlaying({width_, height_, desktop_, chrome_, chromeCompact_, header_});
  if (settled_ && now.arrangement == placed_.arrangement && now.cover == placed_.cover &&
      now.column == placed_.column && now.compactActions == placed_.compactActions)
    return;
  placed_ = now;
  settled_ = true;
  emit placementChanged();
}

}  // namespace pylo
