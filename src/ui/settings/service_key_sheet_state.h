#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "state/settings/service_keys.h"

namespace pylo {

// One opening of the key sheet for a service: the user pastes their key (and the podcast
// directory's secret), saves it into the secret store or removes their own. The fields never
// show a stored key back.
class ServiceKeySheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made for one service by the settings screen")
  Q_PROPERTY(QString heading READ heading CONSTANT)
  Q_PROPERTY(QString body READ body CONSTANT)
  Q_PROPERTY(bool needsSecret READ needsSecret CONSTANT)
  Q_PROPERTY(bool offersRemove READ offersRemove NOTIFY changed)
  Q_PROPERTY(bool busy READ busy NOTIFY changed)
  // Why the last save or removal failed; empty before one and after a success.
  Q_PROPERTY(QString error READ error NOTIFY changed)
 public:
  ServiceKeySheetState(ServiceKeys& keys, KeyedService service, QObject* parent = nullptr);

  QString heading() const;
  QString body() const;
  bool needsSecret() const { return service_ == KeyedService::podcastDirectory; }
  bool offersRemove() const;
  bool busy() const { return busy_; }
  QString error() const { return error_; }

  // Whether Save may be pressed for what the fields hold.
  Q_INVOKABLE bool canSave(const QString& key, const QString& secret) const;
  Q_INVOKABLE void save(const QString& key, const QString& secret);
  Q_INVOKABLE void remove();

 signals:
  void changed();
  // Saved or removed: the sheet closes.
  void finished();

 private:
  QCoro::Task<> settle(QCoro::Task<SecretDone> storing);

  QPointer<ServiceKeys> keys_;
  KeyedService service_;
  bool busy_ = false;
  QString error_;
};

}  // namespace pylo
