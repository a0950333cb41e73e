// Feeds arbitrary bytes through the playlist readers as each kind of file (the first byte picks
// the name), and checks that our own format reads back what it wrote.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "data/playlists/playlist_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kNames[] = {"list.m3u", "list.m3u8", "list.csv", "list.tsv", "list.txt", "list.json", "list.pylopl"};
  if (size == 0) return 0;
  const QString name = QString::fromLatin1(kNames[data[0] % std::size(kNames)]);
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  const QString text = pylo::PlaylistIo::decode(bytes, name, false);
  for (const pylo::ImportedPlaylist& list : pylo::PlaylistIo::parseAll(name, text)) {
    const QString own = pylo::PlaylistIo::exportPyloplRows(list.name, list.songs);
    const QList<pylo::ImportedPlaylist> again = pylo::PlaylistIo::parseAll(QStringLiteral("again.pylopl"), own);
    if (!list.songs.isEmpty() && (again.size() != 1 || again[0].songs.size() != list.songs.size())) std::abort();
  }
  return 0;
}
