#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include <qcoro/qcorotask.h>

#include "domain/devices/devices.h"

namespace pylo {

class DevicesController;

// The account's other devices as the devices sheet lists them, one card each.
class DeviceRowsModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the devices sheet's state")

 public:
  enum Role { NameRole = Qt::UserRole + 1, IconRole, SongLineRole, HasTrackRole, PlayingRole };

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(devices_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  void replace(QList<PyloDevice> devices);
  const QList<PyloDevice>& devices() const { return devices_; }

  // The glyph of a row's platform: a phone, a desktop computer, a laptop, or two devices.
  static QString iconOf(const QString& platform);
  // The title and, when known, the artist; or that nothing plays.
  static QString songLineOf(const PyloDevice& device);

 private:
  QList<PyloDevice> devices_;
};

// What the devices sheet shows and does: the other devices, read again on every change of the
// devices; their remote buttons; and "Continue here".
class DevicesSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the settings screen's state")
  Q_PROPERTY(pylo::DeviceRowsModel* rows READ rows CONSTANT)
  Q_PROPERTY(bool empty READ empty NOTIFY changed)
  Q_PROPERTY(QString footer READ footer NOTIFY changed)

 public:
  struct Ports {
    std::function<QList<PyloDevice>()> others;
    std::function<QString()> deviceName;
    std::function<QCoro::Task<>(PyloDevice device, RemoteCommand command)> send;
    std::function<QCoro::Task<bool>(PyloDevice device)> continueHere;
  };

  explicit DevicesSheetState(Ports ports, QObject* parent = nullptr);
  // Over the devices controller, following its changes.
  explicit DevicesSheetState(DevicesController& devices, QObject* parent = nullptr);

  DeviceRowsModel* rows() { return &rows_; }
  bool empty() const { return rows_.rowCount() == 0; }
  QString footer() const;

  Q_INVOKABLE void previous(int row) { sendTo(row, RemoteCommand::previous); }
  // Play when the device's last beat says paused, else pause.
  Q_INVOKABLE void playOrPause(int row);
  Q_INVOKABLE void next(int row) { sendTo(row, RemoteCommand::next); }
  Q_INVOKABLE void continueHere(int row);

  // Reads the devices again.
  void refresh();

 signals:
  void changed();
  // A short message for the toast; `close` when the sheet is done.
  void continued(const QString& message, bool close);

 private:
  void sendTo(int row, RemoteCommand command);
  QCoro::Task<> pickUp(PyloDevice device);

  Ports ports_;
  DeviceRowsModel rows_;
};

}  // namespace pylo
