#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>

#include "core/system/folder_chooser.h"

namespace pylo {

// Where the portal puts a request made with this handle token (its documented naming).
QString portalRequestPath(const QDBusConnection& bus, const QString& token);

// Asks the portal's file chooser (`method` "OpenFile" or "SaveFile", with the dialog's title and
// `options`; the handle token is added) and waits for its answer: none when the portal does not
// take the call, else the chosen local path, empty when cancelled. `what` names the request in
// the diagnostics ("folder", "picture", "save").
QCoro::Task<std::optional<QString>> askPortalFileChooser(QDBusConnection bus, QString method, QString title,
                                                         QString token, QVariantMap options, QString what);

// The file chooser of the desktop portal, asked for one folder. Where no portal answers, the
// fallback chooser is asked instead.
class PortalFolderChooser : public FolderChooser {
 public:
  explicit PortalFolderChooser(FolderChooser* fallback, QDBusConnection bus = QDBusConnection::sessionBus());

  QCoro::Task<QString> chooseFolder() override;

  // The local path of the first "file:" address of a response's results; empty for any other.
  static QString folderOfResults(const QVariantMap& results);

 private:
  FolderChooser* fallback_;
  QDBusConnection bus_;
  int requests_ = 0;
};

// One request object of the portal, heard until it answers.
class PortalRequest : public QObject {
  Q_OBJECT
 public:
  PortalRequest(QDBusConnection bus, QString path);
  ~PortalRequest() override;
  // Listens on another path (a portal that did not follow the handle token).
  void moveTo(const QString& path);
  // The answer heard so far, kept for a caller that starts waiting later.
  const std::optional<std::pair<uint, QVariantMap>>& answer() const { return answer_; }

 signals:
  void answered(uint code, const QVariantMap& results);

 private slots:
  void response(uint code, const QVariantMap& results);

 private:
  bool listen(const QString& path);
  void stop();

  QDBusConnection bus_;
  QString path_;
  std::optional<std::pair<uint, QVariantMap>> answer_;
};

}  // namespace pylo
