#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace pylo {

class NowPlayingSource;

// The covers on screen from which the now-playing page may open, in the order they joined.
// The first one that is on screen answers: mounted in a window, shown (its page is not hidden),
// laid out with a size, and, inside a scrolling view, with its centre inside that view.
class NowPlayingSources {
 public:
  void add(NowPlayingSource* source);
  void remove(NowPlayingSource* source);
  NowPlayingSource* showing() const;
  static bool onScreen(const QQuickItem& card);

 private:
  std::vector<QPointer<NowPlayingSource>> sources_;
};

// Marks a card as a place the now-playing page grows from. It joins the registry of the root
// shell above it when it enters a window and leaves it when it goes.
class NowPlayingSource : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  // The cover image inside the card, from which the cover art flies.
  Q_PROPERTY(QQuickItem* cover READ cover WRITE setCover NOTIFY coverChanged)

 public:
  explicit NowPlayingSource(QQuickItem* parent = nullptr);
  ~NowPlayingSource() override;

  QQuickItem* cover() const { return cover_; }
  void setCover(QQuickItem* cover);

 signals:
  void coverChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void join();
  void leave();

  NowPlayingSources* registry_ = nullptr;
  QPointer<QQuickItem> cover_;
};

// Laid out in a window with a size.
bool laidOut(const QQuickItem* item);

// The registry of the nearest enclosing holder, or none.
NowPlayingSources* nowPlayingSourcesOf(const QQuickItem* item);

}  // namespace pylo
