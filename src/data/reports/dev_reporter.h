#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "data/cloud/cloud_error.h"
#include "data/cloud/cloud_value.h"
#include "domain/library/track.h"
#include "domain/reports/dev_report.h"

namespace pylo {

class CloudDb;
class CloudFiles;
class Preferences;

// Where developer reports go.
class DevReportBackend {
 public:
  virtual ~DevReportBackend() = default;
  // Writes the report into its slot, unless the slot still holds one of the last day: true when
  // written, false when the slot is held. A refusal of the write itself is a failure.
  virtual QCoro::Task<Expected<bool, CloudError>> claim(QString documentId, CloudFields fields) = 0;
  virtual QCoro::Task<Expected<void, CloudError>> upload(QString path, QByteArray bytes, QString contentType) = 0;
};

// The back end's "reports" collection and file store. A slot is read and written in one
// transaction, so two sends racing for it cannot both take it.
class CloudDevReportBackend final : public DevReportBackend {
 public:
  // How long a slot stays held; a little over the day the rules keep it, so clocks that differ
  // by less than an hour never turn a held slot into a refused write.
  static constexpr qint64 kHeldMs = 25LL * 60 * 60 * 1000;

  CloudDevReportBackend(CloudDb& db, CloudFiles& files, std::function<qint64()> nowMs = {});
  QCoro::Task<Expected<bool, CloudError>> claim(QString documentId, CloudFields fields) override;
  QCoro::Task<Expected<void, CloudError>> upload(QString path, QByteArray bytes, QString contentType) override;

 private:
  CloudDb* db_;
  CloudFiles* files_;
  std::function<qint64()> nowMs_;
};

// The report document's fields for `slot`; `shot` says whether a screenshot goes with it.
CloudFields reportFields(const DevReport& report, const DevReportEnv& env, FilePlan plan, const QString& uid,
                         int slot, bool shot);

// The song record of a track; a file on this device keeps its path, another song its cloud id.
DevReportSong reportSongOf(const Track& track, const std::optional<QString>& path = {},
                           std::optional<qint64> bytes = {});
// The same, with the file's length read from disk for a file on this device.
DevReportSong reportSongWithSize(const Track& track);

// This program and machine: the version label, "linux" and the system's version text.
QCoro::Task<DevReportEnv> devReportEnv(QString osVersion);

// The plan at send time: a large attachment on a metered connection asks first (`ask` gets the
// size and answers upload, without the song, or none when dismissed: then the send is off).
using MeteredQuestion = std::function<QCoro::Task<std::optional<bool>>(qint64 bytes)>;
QCoro::Task<std::optional<FilePlan>> planFile(std::optional<DevReportSong> song, MeteredQuestion ask,
                                              bool unmetered);

// Sends one report under the signed-in user, into the next free one of their 20 slots.
class DevReporter {
 public:
  struct Deps {
    std::function<QString()> uid;  // "" when signed out
    std::function<QCoro::Task<DevReportEnv>()> env;
    Preferences* preferences = nullptr;
    DevReportBackend* backend = nullptr;
    std::function<void(const QString&)> log;
  };
  explicit DevReporter(Deps deps);

  QCoro::Task<DevSendResult> send(DevReport report, FilePlan plan, std::optional<QByteArray> shot);

 private:
  void log(const QString& line) const;
  Deps deps_;
};

}  // namespace pylo
