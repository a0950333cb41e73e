#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/storage/storage_error.h"
#include "ui/playlists/playlist_lines.h"

namespace pylo {

class PinsController;
class PlaylistsController;
class SelectionController;

// What the playlist menu reaches outside the playlists; the view fills these.
struct PlaylistMenuPorts {
  TrackLookup trackFor;
  // Unset while this build has no song picker page: the entry is left out.
  std::function<void(qint64 playlistId)> openPicker;
  // The one-line prompt: the trimmed text, none when cancelled.
  std::function<QCoro::Task<std::optional<QString>>(QString title, QString confirm, QString initial)> askText;
  // The danger-styled question; true only for a yes.
  std::function<QCoro::Task<bool>(QString title, QString body, QString confirm)> confirm;
  // The desktop's save dialog; empty when cancelled.
  std::function<QCoro::Task<QString>(QString suggestedName)> saveLocation;
  std::function<StorageResult<>(QString path, QByteArray bytes)> write;
  // The failure toast of an export, with its retry.
  std::function<void(QString message, QString error, std::function<void()> retry)> failed;
  std::function<void(QString message)> toast;
  // Closes the menu and the sheets under it.
  std::function<void()> closeSheets;
  // Whether the page that opened the menu is still shown.
  std::function<bool()> screenShown;
  // Takes every page of this playlist off the navigation stacks.
  std::function<void(qint64 playlistId)> forgetPages;
};

// The playlist page's menu sheet over one playlist: its entries by the playlist's state, and
// their flows. Each flow checks after every wait that the page is still shown.
class PlaylistMenuState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the playlist menu's view")
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString countText READ countText NOTIFY changed)
  Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
  Q_PROPERTY(qint64 playlistId READ playlistId NOTIFY changed)

 public:
  PlaylistMenuState(PlaylistsController& playlists, PinsController& pins, SelectionController& selection,
                    PlaylistMenuPorts ports, QObject* parent = nullptr);

  qint64 playlistId() const { return id_; }
  void setPlaylistId(qint64 id);
  QString title() const;
  // "12 songs": the entries that are library songs.
  QString countText() const;
  // One {action, icon, label, selected, destructive, divider} map per entry, in order;
  // `divider` marks an entry with a line above it.
  QVariantList entries() const;
  QStringList actions() const;

  // Runs an entry by its action name; "exportMissing" is the import sheets' to open.
  Q_INVOKABLE void run(const QString& action);

  // The flows run on after the menu has closed, so they hold copies of what they need.
  static QCoro::Task<> rename(PlaylistsController& playlists, PlaylistMenuPorts ports, qint64 id);
  static QCoro::Task<> saveAsFile(PlaylistsController& playlists, PlaylistMenuPorts ports, qint64 id);
  static void removeDuplicates(PlaylistsController& playlists, const PlaylistMenuPorts& ports, qint64 id);
  static QCoro::Task<> deletePlaylist(PlaylistsController& playlists, PlaylistMenuPorts ports, qint64 id);

 signals:
  void changed();

 private:
  PlaylistsController& playlists_;
  PinsController& pins_;
  SelectionController& selection_;
  PlaylistMenuPorts ports_;
  qint64 id_ = 0;
};

}  // namespace pylo
