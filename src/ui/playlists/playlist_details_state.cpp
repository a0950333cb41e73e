#include "ui/playlists/playlist_details_state.h"

#include <QDateTime>
#include <QPointer>

#include "core/storage/file_ops.h"
#include "l10n/messages.h"
#include "state/playlists/playlists_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

Expected<QString, StorageError> storeCoverPicture(const QString& coversFolder, qint64 playlistId, qint64 nowMs,
                                                  const QByteArray& bytes) {
  const QString path = coversFolder + u'/' + coverFileName(playlistId, nowMs);
  const StorageResult<> written = fileops::writeFileAtomically(path, bytes);
  if (!written) return Unexpected(written.error());
  return path;
}

PlaylistDetailsState::PlaylistDetailsState(PlaylistsController& playlists, PlaylistDetailsPorts ports, QObject* parent)
    : QObject(parent), playlists_(playlists), ports_(std::move(ports)) {}

void PlaylistDetailsState::setPlaylistId(qint64 id) {
  id_ = id;
  const std::optional<Playlist> playlist = playlists_.byId(id);
  name_ = playlist ? playlist->name : QString();
  cover_ = playlist ? playlist->cover : std::nullopt;
  folder_ = playlist ? playlist->folder : std::nullopt;
  first_ = playlist && !playlist->ids.isEmpty() && ports_.trackFor ? ports_.trackFor(playlist->ids.first()) : nullptr;
  const QString desc = playlist ? playlist->desc : QString();
  if (desc != description_) {
    description_ = desc;
    emit descriptionChanged();
  }
  emit changed();
}

QColor PlaylistDetailsState::gradientStart() const {
  return first_ ? QColor::fromRgba(first_->gradient().first) : QColor(u"#555555"_s);
}

QColor PlaylistDetailsState::gradientEnd() const {
  return first_ ? QColor::fromRgba(first_->gradient().second) : QColor(u"#333333"_s);
}

void PlaylistDetailsState::setDescription(const QString& text) {
  if (text == description_) return;
  description_ = text;
  emit descriptionChanged();
}

QVariantList PlaylistDetailsState::folderChips() const {
  const L& words = L::of();
  QVariantList chips{QVariantMap{{u"label"_s, words.pdNoFolder()}, {u"kind"_s, u"none"_s}, {u"name"_s, QString()},
                                 {u"selected"_s, !folder_.has_value()}}};
  QStringList folders = playlists_.folders();
  folders.sort();
  for (const QString& name : folders)
    chips.append(QVariantMap{{u"label"_s, name}, {u"kind"_s, u"folder"_s}, {u"name"_s, name},
                             {u"selected"_s, folder_ == name}});
  chips.append(QVariantMap{{u"label"_s, words.commonNewFolder()}, {u"kind"_s, u"new"_s}, {u"name"_s, QString()},
                           {u"selected"_s, false}});
  return chips;
}

void PlaylistDetailsState::chooseCover() { pickCover(); }

QCoro::Task<> PlaylistDetailsState::pickCover() {
  if (!ports_.pickPicture || !ports_.cropSquare) co_return;
  QPointer<PlaylistDetailsState> self(this);
  const PlaylistDetailsPorts ports = ports_;
  const qint64 id = id_;
  const std::optional<QByteArray> picture = co_await ports.pickPicture();
  if (!picture || !self) co_return;
  const std::optional<QByteArray> cropped = co_await ports.cropSquare(*picture);
  if (!cropped || !self) co_return;
  const qint64 now = ports.nowMs ? ports.nowMs() : QDateTime::currentMSecsSinceEpoch();
  const Expected<QString, StorageError> stored = storeCoverPicture(ports.coversFolder, id, now, *cropped);
  if (!stored) {
    if (ports.showError) ports.showError(L::of().errTitleSaveImage(), stored.error().message);
    co_return;
  }
  cover_ = *stored;
  emit changed();
}

void PlaylistDetailsState::removeCover() {
  if (!cover_) return;
  cover_.reset();
  emit changed();
}

void PlaylistDetailsState::chooseFolder(const QString& name) {
  if (folder_ == name) return;
  folder_ = name;
  emit changed();
}

void PlaylistDetailsState::chooseNoFolder() {
  if (!folder_) return;
  folder_.reset();
  emit changed();
}

void PlaylistDetailsState::newFolder() { askNewFolder(); }

QCoro::Task<> PlaylistDetailsState::askNewFolder() {
  if (!ports_.askFolder) co_return;
  QPointer<PlaylistDetailsState> self(this);
  const std::optional<QString> text = co_await ports_.askFolder();
  if (!self || !text || text->trimmed().isEmpty()) co_return;
  chooseFolder(text->trimmed());
}

void PlaylistDetailsState::save() {
  playlists_.setCover(id_, cover_);
  playlists_.setDescription(id_, description_);
  playlists_.setFolder(id_, folder_);
  if (ports_.closeSheets) ports_.closeSheets();
}

}  // namespace pylo
