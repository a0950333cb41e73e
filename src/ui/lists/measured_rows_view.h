#pragma once

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/lists/measured_rows.h"

namespace pylo {

// The remembered heights of every measured list on every page, by the list's page key, so
// that a list torn down and built again on its page starts from what it learnt.
class MeasuredPageStore {
 public:
  static std::shared_ptr<MeasuredMemories> memoriesFor(const QString& pageKey);
};

// A long list of rows of measured heights inside a Flickable: it knows every row's extent
// before the row is built, so the scroll extent and every row's offset are known without
// building the rows in between. Only the rows in and near the view exist. When rows above the
// view change height, the view stays on the row it shows.
class MeasuredRowsView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlComponent* delegate READ delegate WRITE setDelegate NOTIFY inputChanged)
  Q_PROPERTY(QStringList keys READ keys WRITE setKeys NOTIFY inputChanged)
  Q_PROPERTY(QStringList kinds READ kinds WRITE setKinds NOTIFY inputChanged)
  Q_PROPERTY(QString layoutKey READ layoutKey WRITE setLayoutKey NOTIFY inputChanged)
  Q_PROPERTY(double textScale READ textScale WRITE setTextScale NOTIFY inputChanged)
  Q_PROPERTY(QString pageKey READ pageKey WRITE setPageKey NOTIFY inputChanged)
  Q_PROPERTY(QQuickItem* flickable READ flickable WRITE setFlickable NOTIFY inputChanged)
  Q_PROPERTY(double overscan READ overscan WRITE setOverscan NOTIFY inputChanged)
  Q_PROPERTY(bool hasExtents READ hasExtents NOTIFY extentsChanged)
 public:
  explicit MeasuredRowsView(QQuickItem* parent = nullptr);
  ~MeasuredRowsView() override;

  QQmlComponent* delegate() const { return delegate_; }
  void setDelegate(QQmlComponent* value);
  QStringList keys() const { return keys_; }
  void setKeys(const QStringList& value);
  QStringList kinds() const { return kinds_; }
  void setKinds(const QStringList& value);
  QString layoutKey() const { return layoutKey_; }
  void setLayoutKey(const QString& value);
  double textScale() const { return textScale_; }
  void setTextScale(double value);
  // Without a page key the heights are this list's own and go with it.
  QString pageKey() const { return pageKey_; }
  void setPageKey(const QString& value);
  QQuickItem* flickable() const { return flickable_; }
  void setFlickable(QQuickItem* value);
  double overscan() const { return overscan_; }
  void setOverscan(double value);

  bool hasExtents() const { return list_ && list_->hasExtents(); }
  // The offset of a row's top (tests and scrolling to a row).
  Q_INVOKABLE double offsetOf(int index) const;
  Q_INVOKABLE int rowAt(double offset) const;
  // The built row of an index, or null.
  QQuickItem* rowItem(int index) const { return live_.value(index); }
  int builtRows() const { return int(live_.size()); }
  // Rebuilds and lays out now (tests); otherwise done before the next frame.
  void layOutNow();

 signals:
  void inputChanged();
  void extentsChanged();

 protected:
  void updatePolish() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private slots:
  void viewMoved();

 private:
  void rebuild();
  void layOutRows();
  QQuickItem* rowFor(int index);
  void dropRow(int index);
  void dropAll();
  double viewTop() const;
  double viewHeight() const;
  template <typename T>
  void setInput(T& field, const T& value, bool rows);

  QPointer<QQmlComponent> delegate_;
  QStringList keys_;
  QStringList kinds_;
  QString layoutKey_;
  double textScale_ = 1;
  QString pageKey_;
  QPointer<QQuickItem> flickable_;
  double overscan_ = 300;

  std::shared_ptr<MeasuredMemories> memories_;
  std::shared_ptr<MeasuredHeights> heights_;
  std::shared_ptr<MeasuredList> list_;
  QHash<int, QQuickItem*> live_;
  QList<QMetaObject::Connection> watches_;
  bool dirty_ = true;
  bool placing_ = false;
};

}  // namespace pylo
