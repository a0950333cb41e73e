#include "domain/radio/radio_capture.h"

#include <QSet>

#include "domain/library/tag_agreement.h"

namespace pylo {

using namespace Qt::StringLiterals;

QList<ImportedSong> radioCaptures(const QString& streamTitle) {
  QList<ImportedSong> found;
  const QString text = streamTitle.trimmed();
  if (text.size() < 3) return found;
  QSet<QString> keys;
  const auto add = [&](const QString& artist, const QString& title) {
    const QString cleanTitle = TagText::cleanTitle(title).trimmed();
    if (cleanTitle.size() < 3) return;
    const QString cleanArtist = TagText::cleanArtist(artist).trimmed();
    const QString key = cleanArtist.toLower() + u'|' + cleanTitle.toLower();
    if (keys.contains(key)) return;
    keys.insert(key);
    ImportedSong song;
    song.title = cleanTitle;
    song.artist = cleanArtist;
    found.push_back(song);
  };
  for (const TitleArtist& pair : TagText::splitPairs(text)) add(pair.artist, pair.title);
  if (found.isEmpty()) {
    for (const QString& separator : {u" / "_s, u" | "_s, u" \u2022 "_s, u" :: "_s}) {
      const qsizetype at = text.indexOf(separator);
      if (at < 1) continue;
      const QString before = text.left(at).trimmed();
      const QString after = text.mid(at + separator.size()).trimmed();
      if (before.isEmpty() || after.isEmpty()) continue;
      add(before, after);
      add(after, before);
      break;
    }
  }
  if (found.isEmpty()) {
    const qsizetype by = text.toLower().indexOf(u" by "_s);
    if (by >= 1) add(text.mid(by + 4).trimmed(), text.left(by).trimmed());
  }
  if (found.isEmpty()) add(QString(), text);
  return found;
}

}  // namespace pylo
