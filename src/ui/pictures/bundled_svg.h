#pragma once

#include <QColor>
#include <QHash>
#include <QQuickPaintedItem>
#include <QSvgRenderer>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "core/util/timer_source.h"

namespace pylo {

// Reads the program's own vector pictures ("assets/icons/<name>.svg" among its resources).
// One picture per asset is shared while it reads well; after a failure the asset's key
// changes, so the next request reads it again instead of reusing the failure.
class BundledSvgLoader {
 public:
  // The picture, or null when the asset is missing or unreadable (counted once per attempt,
  // with the error's shape in `error`).
  static std::shared_ptr<QSvgRenderer> load(const QString& asset, QString* error = nullptr);
  static int failures(const QString& asset);
  // Where assets are read from; tests point it at a folder of their own.
  static void setRoot(const QString& root);
};

// One built-in picture at a fixed size, fitted and centred, optionally tinted. A picture
// that fails to read is an empty box of the same size, retried after 1, 2 and 4 s with one
// debug line per retry. qml/widgets/BundledSvg.qml adds its label for screen readers.
class BundledSvg : public QQuickPaintedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(BundledSvgView)
  Q_PROPERTY(QString asset READ asset WRITE setAsset NOTIFY assetChanged)
  Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)
  Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)
  Q_PROPERTY(int attempt READ attempt NOTIFY failedChanged)
 public:
  static constexpr int retries = 3;

  explicit BundledSvg(QQuickItem* parent = nullptr);
  ~BundledSvg() override;

  QString asset() const { return asset_; }
  void setAsset(const QString& value);
  QColor tint() const { return tint_; }
  void setTint(const QColor& value);
  bool failed() const { return !picture_; }
  int attempt() const { return attempt_; }
  bool retryPending() const { return retry_ != nullptr; }
  // Debug lines written so far (tests).
  int loggedLines() const { return loggedLines_; }

  void setTimers(TimerSource& timers) { timers_ = &timers; }
  void paint(QPainter* painter) override;

 signals:
  void assetChanged();
  void tintChanged();
  void failedChanged();

 private:
  void reload();
  void retryLater(const QString& error);

  QString asset_;
  QColor tint_;
  std::shared_ptr<QSvgRenderer> picture_;
  int attempt_ = 0;
  int loggedLines_ = 0;
  std::unique_ptr<PendingTimer> retry_;
  TimerSource* timers_ = &TimerSource::system();
};

}  // namespace pylo
