#pragma once

// A generated library for the benchmarks: made-up titles, artists and albums from a fixed seed,
// so every run and every benchmark sees the same songs.
#include <QHash>
#include <QRandomGenerator>
#include <QStringList>

#include "domain/library/track.h"

namespace pylo::bench {

inline QString generatedWords(QRandomGenerator& random, int maxWords) {
  static const QStringList syllables = {u"la"_qs,  u"mor"_qs, u"tin"_qs, u"ka"_qs,  u"ves"_qs, u"ro"_qs,
                                        u"shi"_qs, u"den"_qs, u"qua"_qs, u"bel"_qs, u"zu"_qs,  u"nor"_qs,
                                        u"pha"_qs, u"gle"_qs, u"tro"_qs, u"mi"_qs,  u"Sé"_qs,  u"Ён"_qs};
  QStringList words;
  const int wordCount = 1 + int(random.bounded(maxWords));
  for (int w = 0; w < wordCount; ++w) {
    QString word;
    const int length = 1 + int(random.bounded(4));
    for (int s = 0; s < length; ++s) word += syllables[random.bounded(syllables.size())];
    if (w == 0) word[0] = word[0].toUpper();
    words.append(word);
  }
  return words.join(u' ');
}

// `count` songs in 900 folders, from 4,000 artists and 9,000 albums.
inline TrackList generatedLibrary(int count) {
  QRandomGenerator random(7);
  QStringList artists, albums;
  for (int i = 0; i < 4000; ++i) artists.append(generatedWords(random, 2));
  for (int i = 0; i < 9000; ++i) albums.append(generatedWords(random, 3));
  TrackList list;
  list.reserve(count);
  for (int i = 0; i < count; ++i) {
    Track track;
    track.ref = u"/music/"_qs + QString::number(i % 900) + u"/song "_qs + QString::number(i) + u".flac"_qs;
    track.id = u"local|"_qs + track.ref;
    track.sourceId = u"local"_qs;
    track.title = generatedWords(random, 5);
    if (random.bounded(20) != 0) track.artist = artists[random.bounded(artists.size())];
    if (random.bounded(10) != 0) track.album = albums[random.bounded(albums.size())];
    track.durationMs = 60000 + random.bounded(300000);
    if (random.bounded(5) != 0) track.year = 1960 + int(random.bounded(65));
    if (random.bounded(3) != 0) track.trackNumber = 1 + int(random.bounded(15));
    track.added = 1'600'000'000'000LL + qint64(random.bounded(100'000'000)) * 1000;
    list.append(makeTrack(std::move(track)));
  }
  return list;
}

// As tagged albums are: every song of an album names one album artist (the artist of its first
// song), so the album titles stay about as many albums.
inline TrackList withAlbumArtists(const TrackList& songs) {
  QHash<QString, QString> artistOf;
  TrackList out;
  out.reserve(songs.size());
  for (const TrackPtr& song : songs) {
    if (song->album.isEmpty()) {
      out.append(song);
      continue;
    }
    Track track = *song;
    auto known = artistOf.constFind(song->album);
    if (known == artistOf.cend()) known = artistOf.insert(song->album, song->artist);
    track.albumArtist = *known;
    out.append(makeTrack(std::move(track)));
  }
  return out;
}

}  // namespace pylo::bench
