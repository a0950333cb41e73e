#include "ui/podcasts/podcast_menu.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <qcoro/qcorosignal.h>

#include "core/async/workers.h"
#include "core/storage/file_ops.h"
#include "data/podcasts/opml.h"
#include "l10n/messages.h"
#include "state/podcasts/podcasts_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

void toastIf(const PodcastMenuPorts& ports, const QString& message) {
  if (ports.toast && (!ports.shown || ports.shown())) ports.toast(message);
}

void errorIf(const PodcastMenuPorts& ports, const QString& title, const QString& message) {
  if (ports.error && (!ports.shown || ports.shown())) ports.error(title, message);
}

bool stillShown(const PodcastMenuPorts& ports) { return !ports.shown || ports.shown(); }

QString lastSegment(const QString& path) {
  const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return path.mid(cut + 1);
}

}  // namespace

std::function<QCoro::Task<QString>()>& opmlPickDialog() {
  static std::function<QCoro::Task<QString>()> dialog;
  return dialog;
}

QVariantList podcastMenuActions(bool anyFollowed) {
  const L& l = L::of();
  QVariantList rows;
  if (anyFollowed) rows << QVariantMap{{u"icon"_s, u"\u21BB"_s}, {u"label"_s, l.pcCheckFeeds()}, {u"value"_s, u"refresh"_s}};
  rows << QVariantMap{{u"icon"_s, u"\u2B73"_s}, {u"label"_s, l.pcStorage()}, {u"value"_s, u"storage"_s}};
  rows << QVariantMap{{u"icon"_s, u"\u2B07"_s},
                      {u"label"_s, l.pcImportOpml()},
                      {u"detail"_s, l.pcImportOpmlSub()},
                      {u"value"_s, u"importOpml"_s}};
  if (anyFollowed) {
    rows << QVariantMap{{u"icon"_s, u"\u2B06"_s},
                        {u"label"_s, l.pcExportOpml()},
                        {u"detail"_s, l.pcExportOpmlSub()},
                        {u"value"_s, u"exportOpml"_s}};
  }
  return rows;
}

QString exportPathFor(const QString& chosen) {
  return lastSegment(chosen).contains(u'.') ? chosen : chosen + u".opml"_s;
}

// What reading a chosen OPML file gave: its entries, or why there are none.
struct OpmlFileRead {
  QList<OpmlEntry> entries;
  std::optional<QString> unreadable;  // the file's error
  bool tooBig = false;
};

OpmlFileRead readOpmlFile(const QString& path) {
  OpmlFileRead read;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qDebug().noquote() << u"Pylo: OPML import could not read %1 (%2)"_s.arg(QFileInfo(path).fileName(), file.errorString());
    read.unreadable = file.errorString();
    return read;
  }
  const QByteArray bytes = file.size() > kLargestOpml ? QByteArray() : file.read(kLargestOpml + 1);
  read.tooBig = file.size() > kLargestOpml || bytes.size() > kLargestOpml;
  if (!read.tooBig) read.entries = parseOpml(QString::fromUtf8(bytes));
  return read;
}

QCoro::Task<> importOpmlFlow(PodcastsController& podcasts, PodcastMenuPorts ports) {
  const L& l = L::of();
  const QString path = ports.pickOpml ? co_await ports.pickOpml() : QString();
  if (path.isEmpty() || !stillShown(ports)) co_return;
  // Read and parsed off the UI thread: a list made by a careless tool can be large.
  WorkerResult<OpmlFileRead> read = co_await runOffUi([path] { return readOpmlFile(path); }, u"opml-import"_s);
  if (!stillShown(ports)) co_return;
  if (!read) {
    errorIf(ports, l.errReadFile(), read.error().message);
    co_return;
  }
  if (read->unreadable) {
    errorIf(ports, l.errReadFile(), *read->unreadable);
    co_return;
  }
  if (read->tooBig) {
    errorIf(ports, l.errReadFile(), l.pcOpmlTooBig());
    co_return;
  }
  const QList<OpmlEntry> entries = std::move(read->entries);
  if (entries.isEmpty()) {
    errorIf(ports, l.errReadFile(), l.pcNoSubsInFile());
    co_return;
  }
  QStringList fresh;
  for (const OpmlEntry& entry : entries) {
    if (!podcasts.subFor(entry.url)) fresh << entry.url;
  }
  const qint64 total = entries.size();
  if (fresh.isEmpty()) {
    toastIf(ports, l.pcAlreadyFollowingAll(total));
    co_return;
  }
  toastIf(ports, l.pcAddingOf(fresh.size(), total));
  qint64 added = 0;
  for (const QString& address : fresh) {
    if (!co_await podcasts.subscribeByUrl(address)) ++added;
  }
  toastIf(ports, added == total ? l.pcAddedShows(added) : l.pcAddedOf(added, total));
}

QCoro::Task<> exportOpmlFlow(PodcastsController& podcasts, PodcastMenuPorts ports) {
  const L& l = L::of();
  QList<Podcast> shows;
  for (const Subscription& sub : podcasts.subs()) shows << sub.show;
  if (shows.isEmpty()) {
    toastIf(ports, l.pcNothingToExport());
    co_return;
  }
  const QString suggested = u"pylo-podcasts.opml"_s;
  std::optional<QString> chosen = ports.pickSavePath ? co_await ports.pickSavePath(suggested) : std::nullopt;
  if (!chosen) {
    const QString folder = ports.exportFolder ? ports.exportFolder() : QString();
    if (folder.isEmpty()) {
      errorIf(ports, l.errTitleExportShows(), QString());
      co_return;
    }
    chosen = QDir(folder).filePath(suggested);
  }
  if (chosen->isEmpty()) co_return;
  const QString path = exportPathFor(*chosen);
  const auto written = fileops::writeFileAtomically(path, buildOpml(shows).toUtf8());
  if (!written) {
    qDebug().noquote() << u"Pylo: OPML export failed (%1)"_s.arg(written.error().message);
    errorIf(ports, l.errTitleExportShows(), written.error().message);
    co_return;
  }
  toastIf(ports, l.icuSavedName(lastSegment(path)));
}

QCoro::Task<> checkFeedsFlow(PodcastsController& podcasts, PodcastMenuPorts ports) {
  const L& l = L::of();
  toastIf(ports, l.pcChecking());
  while (podcasts.refreshing()) co_await qCoro(&podcasts, &PodcastsController::changed);
  const bool reached = co_await podcasts.refreshAll(true);
  if (!reached) {
    toastIf(ports, l.cmRefreshFailed());
  } else if (podcasts.unreachableShows() > 0) {
    toastIf(ports, l.pcShowsUnreadable(podcasts.unreachableShows()));
  } else if (podcasts.lastNewEpisodes() > 0) {
    toastIf(ports, l.pcNewEpisodesFound(podcasts.lastNewEpisodes()));
  } else {
    toastIf(ports, l.pcAllUpToDate());
  }
}

QCoro::Task<> addByAddressFlow(PodcastsController& podcasts, PodcastMenuPorts ports, QString address) {
  const QString text = address.trimmed();
  if (text.isEmpty() || !stillShown(ports)) co_return;
  const std::optional<QString> failure = co_await podcasts.subscribeByUrl(text);
  if (failure) {
    errorIf(ports, L::of().errTitlePodcast(), *failure);
  } else {
    toastIf(ports, L::of().pcFollowing());
  }
}

}  // namespace pylo
