#include "ui/details/details_cards.h"

#include "core/text/formatting.h"
#include "l10n/messages.h"
#include "ui/rows/star_rating_rules.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

void addCard(QList<DetailsCard>& cards, const QString& titleKey, QList<DetailsRow> rows) {
  if (!rows.isEmpty()) cards.append({titleKey, std::move(rows)});
}

QList<DetailsRow> tagRows(const Track& track, const SongMarks& marks) {
  QList<DetailsRow> rows{{u"commonTitle"_s, track.title},
                         {u"searchArtist"_s, track.displayArtist()},
                         {u"libAlbum"_s, track.displayAlbum()}};
  if (!track.albumArtist.isEmpty()) rows.append({u"taAlbumArtist"_s, track.albumArtist});
  if (track.trackNumber) rows.append({u"dtTrack"_s, QString::number(*track.trackNumber)});
  if (track.year) rows.append({u"libYear"_s, QString::number(*track.year)});
  if (!marks.tags.isEmpty()) rows.append({u"fsTagsMenu"_s, marks.tags.join(u" \u00B7 "_s)});
  return rows;
}

QList<DetailsRow> audioRows(const L& words, const DetailsFacts& facts) {
  QList<DetailsRow> rows{{u"poFormat"_s, DetailsRules::format(words, facts.track)}};
  if (facts.file.sampleRate) rows.append({u"dtSampleRate"_s, DetailsRules::sampleRateText(*facts.file.sampleRate)});
  if (facts.file.kbps) rows.append({u"dtBitrate"_s, DetailsRules::bitRateText(*facts.file.kbps)});
  rows.append({u"libDuration"_s, fmtMs(facts.track.durationMs)});
  if (!facts.loaded) rows.append({u"dtReadingFile"_s, QString()});
  return rows;
}

QList<DetailsRow> fileRows(const L& words, const DetailsFacts& facts) {
  QList<DetailsRow> rows;
  if (facts.file.bytes) rows.append({u"dtSize"_s, DetailsRules::sizeText(*facts.file.bytes)});
  if (const auto location = DetailsRules::locationLine(facts.track, {.path = facts.file.path}))
    rows.append({u"dtLocation"_s, *location});
  rows.append({u"dtAdded"_s, fullDate(facts.locale, facts.track.addedAt())});
  rows.append({u"smSource"_s, DetailsRules::sourceLine(words, facts.track, std::nullopt, std::nullopt)});
  return rows;
}

QList<DetailsRow> statRows(const L& words, const DetailsFacts& facts) {
  const SongMarks& marks = facts.marks;
  const listen_queries::SongListening& heard = facts.plays.heard;
  QList<DetailsRow> rows{{u"poPlays"_s, QString::number(facts.plays.plays)}};
  if (heard.ms > 0) rows.append({u"rcTimeListened"_s, listenTimeShort(ScreenFormatWords::of(words), heard.ms)});
  if (heard.lastPlayed) rows.append({u"smLastPlayed"_s, fullDate(facts.locale, heard.lastPlayed->startOfDay())});
  rows.append({u"smLiked"_s, marks.liked ? words.commonYes() : words.commonNo(), marks.liked});
  if (marks.stars)
    rows.append({u"a11yRating"_s, StarRatingRules::halfStarLabel(*marks.stars) + u" \u2605"_s, *marks.stars > 0});
  if (heard.skips > 0) rows.append({u"dtSkipped"_s, QString::number(heard.skips)});
  return rows;
}

}  // namespace

QList<DetailsCard> detailsCards(const L& words, const DetailsFacts& facts) {
  QList<DetailsCard> cards;
  addCard(cards, u"fsTagsMenu"_s, tagRows(facts.track, facts.marks));
  addCard(cards, u"cmnAudio"_s, audioRows(words, facts));
  addCard(cards, u"dtFile"_s, fileRows(words, facts));
  addCard(cards, u"railStats"_s, statRows(words, facts));
  return cards;
}

}  // namespace pylo
