#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

#include "ui/podcasts/map_rows_model.h"

namespace pylo {

class PodcastsController;

struct PodcastStorageInputs {
  std::function<bool()> wifiOnly;
  std::function<void(bool on)> setWifiOnly;
};

// The downloads and storage sheet: the bytes each show's downloads take, largest first (files
// of no followed show under one row of their own), the automatic downloads' network switch and
// the clearing of one show or all. Read again after each clearing.
class PodcastStorageState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the storage sheet's view")
  Q_PROPERTY(pylo::MapRowsModel* shows READ shows CONSTANT)
  Q_PROPERTY(QString totalLine READ totalLine NOTIFY changed)
  Q_PROPERTY(bool nothingDownloaded READ nothingDownloaded NOTIFY changed)
  Q_PROPERTY(bool wifiOnly READ wifiOnly NOTIFY changed)
 public:
  PodcastStorageState(PodcastsController& podcasts, PodcastStorageInputs inputs, QObject* parent = nullptr);
  ~PodcastStorageState() override;

  MapRowsModel* shows() { return &shows_; }
  qint64 total() const { return total_; }
  // "4.8 MB on this device", or empty when nothing is on disk.
  QString totalLine() const;
  bool nothingDownloaded() const { return total_ == 0; }
  bool wifiOnly() const;
  Q_INVOKABLE void toggleWifiOnly();
  // Clears the downloads of a show's row at once; the orphans' row does nothing.
  Q_INVOKABLE void clearRow(int row);
  Q_INVOKABLE void clearAll();
  void load();

 signals:
  void changed();

 private:
  PodcastsController* podcasts_;
  PodcastStorageInputs inputs_;
  MapRowsModel shows_;
  qint64 total_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
