#include "ui/playlists/import_words.h"

#include "l10n/messages.h"

namespace pylo {

using namespace Qt::StringLiterals;

QString reasonWords(const L& l, const ReviewReason& reason) {
  switch (reason.why) {
    case ReviewWhy::lengthDiffers: return l.impWhyLength(reason.seconds);
    case ReviewWhy::version: return l.impWhyVersion();
    case ReviewWhy::several: return l.impWhySeveral(reason.count);
    case ReviewWhy::looseName: return l.impWhyLoose();
    case ReviewWhy::noArtist: return l.impWhyNoArtist();
    case ReviewWhy::same: return l.impWhySame();
  }
  return {};
}

QString importSourceWords(ImportSource source) {
  switch (source) {
    case ImportSource::file: return {};
    case ImportSource::spotifyFile:
    case ImportSource::spotify: return u"Spotify"_s;
    case ImportSource::deezer: return u"Deezer"_s;
    case ImportSource::youtube: return u"YouTube"_s;
  }
  return {};
}

QString acceptedToastText(const L& l, const ChosenFills& fills) {
  QStringList sentences;
  if (fills.filled > 0 || fills.alreadyThere == 0) sentences.append(l.impAccepted(fills.filled));
  if (fills.alreadyThere > 0) sentences.append(l.impAlreadyThere(fills.alreadyThere));
  return sentences.join(u". "_s);
}

QString joinedParts(const QStringList& parts) {
  QStringList present;
  for (const QString& part : parts)
    if (!part.isEmpty()) present.append(part);
  return present.join(u" \u00B7 "_s);
}

}  // namespace pylo
