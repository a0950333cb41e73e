#include "domain/library/opened_files.h"

#include <QDateTime>
#include <QDebug>

#include "core/channels/method_channel.h"

namespace pylo {

using namespace Qt::StringLiterals;

QString basenameOf(const QString& text) {
  const qsizetype cut = std::max(text.lastIndexOf(u'/'), text.lastIndexOf(u'\\'));
  return cut < 0 ? text : text.mid(cut + 1);
}

QString titleFromFileName(const QString& text) {
  const QString name = basenameOf(text).trimmed();
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot <= 0) return name;
  const QStringView extension = QStringView(name).mid(dot + 1);
  if (extension.isEmpty() || extension.size() > 5) return name;
  for (const QChar c : extension) {
    const bool asciiAlnum = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    if (!asciiAlnum) return name;
  }
  return name.left(dot);
}

Track externalTrack(const OpenedAudio& opened) {
  Track t;
  t.id = u"external|"_s + opened.uri;
  t.sourceId = u"external"_s;
  t.ref = opened.uri;
  t.title = titleFromFileName(!opened.name.isEmpty() ? opened.name : opened.path.value_or(opened.uri));
  t.added = QDateTime::currentMSecsSinceEpoch();
  return t;
}

TrackPtr matchOpenedFile(const TrackList& songs, const OpenedAudio& opened, PathKeys pathKey) {
  if (opened.path && !opened.path->isEmpty()) {
    const QString key = keyOf(pathKey, *opened.path);
    for (const TrackPtr& song : songs) {
      if (keyOf(pathKey, song->ref) == key) return song;
    }
  }
  const QString name = !opened.name.isEmpty() ? opened.name : opened.path.value_or(QString());
  const QString key = keyOf(pathKey, basenameOf(name)).toLower();
  if (key.isEmpty()) return nullptr;
  for (const TrackPtr& song : songs) {
    if (keyOf(pathKey, basenameOf(song->ref)).toLower() == key) return song;
  }
  return nullptr;
}

namespace {

QString testedName(const OpenedAudio& opened) {
  if (!opened.name.isEmpty()) return opened.name;
  return opened.path.value_or(opened.uri);
}

void collect(const ChannelValue& value, QList<OpenedAudio>& out) {
  if (const auto* list = value.as<ChannelList>()) {
    for (const ChannelValue& item : list->items) collect(item, out);
    return;
  }
  const auto* map = value.as<ChannelMap>();
  if (!map) return;
  const ChannelValue* uri = map->value(u"uri");
  const QString* uriText = uri ? uri->as<QString>() : nullptr;
  if (!uriText || uriText->trimmed().isEmpty()) return;
  OpenedAudio opened{*uriText, {}, std::nullopt};
  if (const ChannelValue* name = map->value(u"name"); name && name->as<QString>()) opened.name = *name->as<QString>();
  if (const ChannelValue* path = map->value(u"path"); path && path->as<QString>()) opened.path = *path->as<QString>();
  out.append(std::move(opened));
}

}  // namespace

bool isPyloBackup(const OpenedAudio& opened) { return testedName(opened).toLower().endsWith(u".pylobackup"_s); }

bool isPyloPlaylist(const OpenedAudio& opened) { return testedName(opened).toLower().endsWith(u".pylopl"_s); }

QList<OpenedAudio> openedAudioOf(const ChannelValue& payload) {
  QList<OpenedAudio> out;
  collect(payload, out);
  return out;
}

void deliverOpened(const ChannelValue& payload, const OpenedFileHandlers& handlers) {
  QList<OpenedAudio> audio;
  for (const OpenedAudio& opened : openedAudioOf(payload)) {
    const QUrl url(opened.uri, QUrl::StrictMode);
    if (url.isValid() && handlers.isPyloLink && handlers.isPyloLink(url)) {
      if (handlers.onLink) handlers.onLink(url);
    } else if (isPyloBackup(opened) || isPyloPlaylist(opened)) {
      if (handlers.onFile) handlers.onFile(opened);
    } else {
      audio.append(opened);
    }
  }
  if (!audio.isEmpty() && handlers.onAudio) handlers.onAudio(audio);
}

void listenForOpenedFiles(MethodChannel& channel, OpenedFileHandlers handlers) {
  channel.setMethodCallHandler([handlers](const MethodCall& call, MethodResult result) {
    if (call.method != u"opened"_s) {
      result.notImplemented();
      return;
    }
    deliverOpened(call.arguments, handlers);
    result.success();
  });
  channel.invokeMethod(u"take"_s, {}, [handlers](const MethodReply& reply) {
    if (reply.kind == MethodReply::Kind::success) {
      deliverOpened(reply.value, handlers);
      return;
    }
    const QString shape = reply.kind == MethodReply::Kind::error ? reply.code : u"not implemented"_s;
    qDebug().noquote() << u"Pylo: could not collect the opened file ("_s + shape + u')';
  });
}

}  // namespace pylo
