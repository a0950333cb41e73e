#include "ui/playlists/import_seams.h"

#include <QDBusConnection>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>

#include "core/storage/private_folder.h"
#include "core/system/portal_filter.h"
#include "core/system/portal_folder_chooser.h"
#include "l10n/messages.h"
#include "ui/actions/share_picture.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

PortalFilter playlistFilter(const QString& label) {
  PortalFilter filter{label, {}};
  for (const QString& pattern : playlistFilePatterns()) filter.patterns.append({0u, pattern});
  return filter;
}

}  // namespace

QStringList playlistFilePatterns() {
  return {u"*.m3u"_s, u"*.m3u8"_s, u"*.csv"_s, u"*.tsv"_s, u"*.txt"_s, u"*.pylopl"_s, u"*.json"_s};
}

QCoro::Task<QString> pickPlaylistFileFromPortal(QString typeLabel, std::function<QCoro::Task<QString>()> fallback) {
  static int requests = 0;
  registerPortalFilterTypes();
  const PortalFilter filter = playlistFilter(typeLabel);
  const QVariantMap options = openOneFileOptions(filter);
  const std::optional<QString> chosen =
      co_await askPortalFileChooser(QDBusConnection::sessionBus(), u"OpenFile"_s, QString(),
                                    u"pylo_playlist_%1"_s.arg(++requests), options, u"playlist"_s);
  if (chosen) co_return *chosen;
  if (!fallback) co_return QString();
  co_return co_await fallback();
}

ImportSeams defaultImportSeams() {
  ImportSeams seams;
  seams.pickPlaylistFile = [] {
    return pickPlaylistFileFromPortal(L::of().tabPlaylists(), importSeams().pickWithoutPortal);
  };
  seams.readPlaylistFile = [](QString path, QString name) { return PlaylistIo::readFile(path, name); };
  seams.openOutside = [](const QUrl& address) {
    if (!QDesktopServices::openUrl(address)) qDebug().noquote() << u"Pylo: could not open an address (no opener)"_s;
  };
  seams.shareMissingList = [](ActionScope scope, ShareRequest request) {
    return shareOut(std::move(scope), std::move(request));
  };
  seams.missingListDir = [] { return privateTempFolder(); };
  seams.newPreviewClip = [] { return newPreviewClip(); };
  return seams;
}

ImportSeams& importSeams() {
  static ImportSeams seams = defaultImportSeams();
  return seams;
}

}  // namespace pylo
