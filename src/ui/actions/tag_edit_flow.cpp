#include "ui/actions/tag_edit_flow.h"

#include "l10n/messages.h"

namespace pylo {

namespace {

// Writes one edit to each song in order, stopping at the first failure, then re-reads all of
// them whatever happened, so that what is shown matches the files. False when writing was
// refused.
QCoro::Task<MediaOpsResult<bool>> writeThenReread(const TagEditPorts* ports, TrackList songs, TagEdit edit) {
  if (!co_await ports->writeAllowed(songs)) co_return false;
  std::optional<MediaOpsFailure> failure;
  for (const TrackPtr& song : songs) {
    MediaOpsResult<QSet<TagField>> written = co_await ports->writeTags(song, edit);
    if (!written) {
      failure = written.error();
      break;
    }
  }
  co_await ports->reread(songs);
  if (failure) co_return Unexpected(*failure);
  co_return true;
}

// Built outside the coroutines: GCC 12 cannot lower a braced list inside one.
TrackList oneSong(TrackPtr track) {
  TrackList songs;
  songs.append(std::move(track));
  return songs;
}

QCoro::Task<bool> writeThroughRunner(const TagEditPorts& ports, QString title, TrackList songs, TagEdit edit) {
  const TagEditPorts* reach = &ports;
  co_return co_await ports.runOk(std::move(title), songs, [reach, songs, edit = std::move(edit)] {
    return writeThenReread(reach, songs, edit);
  });
}

}  // namespace

QCoro::Task<> editSongInfo(TagEditPorts ports, TrackPtr track) {
  const L& l = L::of();
  if (!ports.canEdit(*track)) {
    ports.showError(l.errTitleCantEditFile(), l.taNoTagSupport());
    co_return;
  }
  const std::optional<StoredTags> stored = co_await ports.readStoredTags(track);
  if (!ports.shown()) co_return;
  const EditForm form = songEditForm(*track, stored, ports.fieldSupported);
  const std::optional<QStringList> texts = co_await ports.showEditSheet(form);
  if (!texts || !ports.shown()) co_return;
  co_await writeThroughRunner(ports, l.errWriteTags(), oneSong(std::move(track)), songTagEdit(form.fields, *texts));
}

QCoro::Task<bool> editSongsInfo(TagEditPorts ports, TrackList tracks) {
  const L& l = L::of();
  TrackList editable;
  for (const TrackPtr& track : tracks)
    if (ports.canEdit(*track)) editable.append(track);
  if (editable.isEmpty()) {
    ports.showError(l.errTitleCantEditFiles(), l.taNoneSupport());
    co_return false;
  }
  const std::optional<QStringList> texts = co_await ports.showEditSheet(bulkEditForm(int(editable.size())));
  if (!texts || !ports.shown()) co_return false;
  std::optional<TagEdit> edit = bulkTagEdit(*texts);
  if (!edit) co_return false;
  co_return co_await writeThroughRunner(ports, l.errWriteTags(), editable, std::move(*edit));
}

QCoro::Task<> changeSongArtwork(TagEditPorts ports, TrackPtr track) {
  const L& l = L::of();
  if (!ports.canEdit(*track)) {
    ports.showError(l.errTitleArtwork(), l.taNoArtworkSupport());
    co_return;
  }
  const std::optional<QByteArray> picture = co_await ports.pickPicture();
  if (!picture || !ports.shown()) co_return;
  const std::optional<QByteArray> square = co_await ports.cropSquare(*picture);
  if (!square || !ports.shown()) co_return;
  TagEdit edit;
  edit.artwork = *square;
  edit.artworkMime = artworkMimeOf(*square);
  co_await writeThroughRunner(ports, l.errTitleArtwork(), oneSong(std::move(track)), std::move(edit));
}

}  // namespace pylo
