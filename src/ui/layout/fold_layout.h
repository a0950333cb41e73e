#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace pylo {

// A fold or hinge of a folding device, as the platform reports it.
struct DisplayFeature {
  enum class Type { unknown, fold, hinge, cutout };
  enum class State { unknown, postureFlat, postureHalfOpened };
  Type type = Type::unknown;
  State state = State::unknown;
  QRectF bounds;  // window coordinates
  bool operator==(const DisplayFeature&) const = default;
};

enum class FoldPosture { none, flat, book, tabletop };

struct FoldInfo {
  FoldPosture posture = FoldPosture::none;
  std::optional<QRectF> bounds;
  bool separating = false;

  // The first fold or hinge that cuts through the window, or the no-fold value.
  static FoldInfo from(const std::vector<DisplayFeature>& features, QSizeF window);
  bool horizontal() const { return bounds && bounds->width() > bounds->height(); }
  QString toString() const;
  bool operator==(const FoldInfo&) const = default;
};

enum class ShellMode { single };

// How the root shell splits the window: on this system always one pane over the whole window.
struct ShellPlan {
  ShellMode mode = ShellMode::single;
  QRectF pages;
  std::optional<QRectF> player;

  static ShellPlan decide(const FoldInfo& fold, QSizeF window);
  QString toString() const;
  bool operator==(const ShellPlan& other) const { return pages == other.pages; }
};

// What a pane needs to know of the window: its size, paddings and display features.
struct MediaQueryData {
  QSizeF size;
  QMarginsF padding;
  QMarginsF viewPadding;
  QMarginsF viewInsets;
  std::vector<DisplayFeature> displayFeatures;
  bool operator==(const MediaQueryData&) const = default;
};

// The window's media query as seen by one pane.
MediaQueryData paneMediaQuery(const MediaQueryData& data, const QRectF& pane);

}  // namespace pylo
