#pragma once

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace pylo {

// Whether a drop at `point` (window coordinates) falls in a zone: the zone is shown and takes
// input (its page is the top one), has a size, and holds the point; its left and top edges
// count as inside, its right and bottom ones do not.
bool dropZoneHolds(bool shown, bool takesInput, const QRectF& area, const QPointF& point);

// A region of a page that takes dropped music itself, such as a playlist that adds the songs.
// The window's drop area asks the zones of its window, in the order they came, which one a
// drag is over: that zone shows its own hint, and a drop there goes to its `dropped`.
class DropZone : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
  Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)

 public:
  explicit DropZone(QQuickItem* parent = nullptr);
  ~DropZone() override;

  QString label() const { return label_; }
  void setLabel(const QString& label);
  bool hovered() const { return hovered_; }
  bool holds(const QPointF& scenePoint) const;

  // The first zone of `window` that holds the point; none elsewhere.
  static DropZone* zoneAt(const QQuickWindow* window, const QPointF& scenePoint);
  // Marks the zone under the point as hovered and every other zone of the window as not;
  // none clears them all. The hovered zone, if any.
  static DropZone* hover(const QQuickWindow* window, std::optional<QPointF> scenePoint);

 signals:
  void labelChanged();
  void hoveredChanged();
  // Audio files dropped here, after the window took any folders of the drop.
  void dropped(const QStringList& files, int skipped);

 private:
  void setHovered(bool on);

  QString label_;
  bool hovered_ = false;
};

}  // namespace pylo
