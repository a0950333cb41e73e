#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "domain/library/track.h"
#include "ui/library/group_player.h"
#include "ui/library/group_tracks_model.h"
#include "ui/servers/media_server_sheet_state.h"

namespace pylo {

// One media server's songs as its own page lists them: the page's title and count line, the
// songs in the server's order with the current one marked, and a tap that queues them all.
class ServerSongsState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the server songs page's view")
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
  Q_PROPERTY(pylo::GroupTracksModel* songs READ songs CONSTANT)

 public:
  // What the page reads of its server; the controller's changes come through `sync`.
  struct Server {
    MediaServerKind kind = MediaServerKind::subsonic;
    std::function<TrackList()> songs;
    std::function<bool()> capped;
  };

  ServerSongsState(Server server, GroupPlayer player, QObject* parent = nullptr);

  QString title() const;
  QString subtitle() const;
  GroupTracksModel* songs() { return &songs_; }

  // Queues every song of the page and plays from this one.
  Q_INVOKABLE void playFrom(int row);

  // Reads the songs and the words again, after a change of the server or the language.
  void sync();
  void playerChanged();

 signals:
  void changed();

 private:
  Server server_;
  GroupPlayer player_;
  GroupTracksModel songs_{QStringLiteral("server-")};
};

}  // namespace pylo
