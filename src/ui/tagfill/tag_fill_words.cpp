#include "ui/tagfill/tag_fill_words.h"

#include <cmath>

#include "core/text/letter_case.h"
#include "l10n/messages.h"

namespace pylo {

QString tagFieldLabel(const L& l, TagField field) {
  switch (field) {
    case TagField::title: return l.commonTitle();
    case TagField::artist: return l.searchArtist();
    case TagField::albumArtist: return l.taAlbumArtist();
    case TagField::album: return l.libAlbum();
    case TagField::composer: return l.taComposer();
    case TagField::year: return l.libYear();
    case TagField::trackNumber: return l.taTrackNumber();
    case TagField::genre: return l.poGenre();
    case TagField::language: return l.settingsLanguage();
  }
  return {};
}

QString tagFieldInSentence(const L& l, TagField field) {
  return lowerLabelIn(tagFieldLabel(l, field), languageCode(l.language()));
}

QString estimateWords(const L& l, std::chrono::milliseconds duration) {
  const double seconds = double(duration.count()) / 1000.0;
  if (seconds < 90) return l.teAboutAMinute();
  const qint64 minutes = qint64(seconds / 60);
  if (minutes < 60) return l.teAboutMinutes(minutes);
  const double hours = double(minutes) / 60.0;
  if (hours < 1.6) return l.teAboutAnHour();
  if (hours >= 10) return l.teOverHours(std::llround(hours));
  const QString shown = hours < 3 ? QString::number(std::round(hours * 10) / 10, 'f', 1)
                                  : QString::number(std::llround(hours));
  return l.teAboutHours(shown);
}

}  // namespace pylo
