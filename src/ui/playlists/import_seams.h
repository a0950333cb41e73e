#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "data/playlists/playlist_io.h"
#include "playback/preview_clip.h"
#include "ui/actions/share_out.h"
#include "ui/actions/track_actions.h"

namespace pylo {

// What the import sheets reach outside the program. Each holds its real default and may be
// replaced as a whole (tests do).
struct ImportSeams {
  // The open-file dialog for one playlist file: its path, empty when cancelled.
  std::function<QCoro::Task<QString>()> pickPlaylistFile;
  // The program's own dialog, for desktops whose portal does not answer; none leaves the import
  // without one there.
  std::function<QCoro::Task<QString>()> pickWithoutPortal;
  // The picked file's text; `name` is its display name.
  std::function<QCoro::Task<Expected<QString, PlaylistReadFailure>>(QString path, QString name)> readPlaylistFile;
  // Opens an address in the desktop's application for it (the browser).
  std::function<void(const QUrl& address)> openOutside;
  std::function<QCoro::Task<Expected<ShareResult, Failure>>(ActionScope scope, ShareRequest request)>
      shareMissingList;
  // Where missing-song lists are written: a private folder of this run.
  std::function<QString()> missingListDir;
  PreviewClipFactory newPreviewClip;
};

ImportSeams& importSeams();
ImportSeams defaultImportSeams();

// The file names the open dialogs offer as playlists.
QStringList playlistFilePatterns();

// The portal's open dialog offering the playlist files (`typeLabel` names the group); where no
// portal answers, `fallback` when given.
QCoro::Task<QString> pickPlaylistFileFromPortal(QString typeLabel,
                                                std::function<QCoro::Task<QString>()> fallback = {});

}  // namespace pylo
