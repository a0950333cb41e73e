#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include "core/channels/channel_value.h"
#include "core/path_keys.h"
#include "domain/library/track.h"

namespace pylo {

class MethodChannel;

// A file opened with or dropped on the app.
struct OpenedAudio {
  QString uri;
  QString name;
  std::optional<QString> path;

  bool operator==(const OpenedAudio&) const = default;
};

Track externalTrack(const OpenedAudio& opened);
QString titleFromFileName(const QString& text);
QString basenameOf(const QString& text);
// The first song that is the opened file: by path key, else by file name.
TrackPtr matchOpenedFile(const TrackList& songs, const OpenedAudio& opened, PathKeys pathKey);

bool isPyloBackup(const OpenedAudio& opened);
bool isPyloPlaylist(const OpenedAudio& opened);

// The opened files a channel payload carries: lists read element by element (nested too),
// maps with a non-blank "uri".
QList<OpenedAudio> openedAudioOf(const ChannelValue& payload);

struct OpenedFileHandlers {
  std::function<bool(const QUrl&)> isPyloLink;
  std::function<void(const QUrl&)> onLink;
  std::function<void(const QList<OpenedAudio>&)> onAudio;
  std::function<void(const OpenedAudio&)> onFile;  // backups and playlists
};

// Hands each opened file to its handler: app links, backup or playlist files, and the audio
// files together in one call.
void deliverOpened(const ChannelValue& payload, const OpenedFileHandlers& handlers);

// Receives opened files over the channel: every "opened" call, then those that arrived
// before the app was ready ("take"). Only where the host delivers opened files.
void listenForOpenedFiles(MethodChannel& channel, OpenedFileHandlers handlers);

}  // namespace pylo
