#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace pylo {

// The pinned bar of a detail page: it takes a background once the page has scrolled at all,
// and shows the page's title in place of its eyebrow once the large title has gone under it.
class DetailScrollState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool scrolled READ scrolled NOTIFY scrolledChanged)
  Q_PROPERTY(bool showTitle READ showTitle NOTIFY showTitleChanged)

 public:
  using QObject::QObject;

  bool scrolled() const { return scrolled_; }
  bool showTitle() const { return showTitle_; }

  // After a frame or a scroll of the page itself: the scroll offset, whether the bar is laid
  // out, and the bottom edges of the large title (none when the page marks none) and of the
  // bar, both in one coordinate space.
  void measure(double offset, bool barLaidOut, std::optional<double> titleBottom, double barBottom);
  Q_INVOKABLE void measureFrom(double offset, bool barLaidOut, bool hasTitle, double titleBottom, double barBottom) {
    measure(offset, barLaidOut, hasTitle ? std::optional<double>(titleBottom) : std::nullopt, barBottom);
  }

  // The bar's height: the header's top inset, a line of the title style (at least 44 px), 8 px.
  Q_INVOKABLE static double barHeight(double headerTop, double titleLineHeight);

 signals:
  void scrolledChanged();
  void showTitleChanged();

 private:
  bool scrolled_ = false;
  bool showTitle_ = false;
};

}  // namespace pylo
