#include "core/text/vocabulary.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace pylo {

DeviceNoun deviceNounOf() { return DeviceNoun::computer; }

QString deviceWordOf() { return QStringLiteral("computer"); }

VocabularyWords VocabularyWords::english() {
  VocabularyWords w;
  w.sourceRadio = u"Radio"_qs;
  w.sourcePodcast = u"Podcast"_qs;
  w.btPadKick = u"Kick"_qs;
  w.btPadSnare = u"Snare"_qs;
  w.btPadHat = u"Hat"_qs;
  w.btPadOpenHat = u"Open hat"_qs;
  w.btPadClap = u"Clap"_qs;
  w.btPadTom = u"Tom"_qs;
  w.btPadRim = u"Rim"_qs;
  w.btPadCowbell = u"Cowbell"_qs;
  w.awGenrePop = u"Pop"_qs;
  w.awGenreRock = u"Rock"_qs;
  w.awGenreJazz = u"Jazz"_qs;
  w.awGenreClassical = u"Classical"_qs;
  w.awGenreElectronic = u"Electronic"_qs;
  w.awGenreHipHop = u"Hip-hop"_qs;
  w.awGenreMetal = u"Metal"_qs;
  w.awGenreNews = u"News"_qs;
  w.awGenreTalk = u"Talk"_qs;
  w.awGenreLofi = u"Lo-fi"_qs;
  w.awGenreAmbient = u"Ambient"_qs;
  w.awGenreOldies = u"Oldies"_qs;
  return w;
}

QString sourceLabel(const VocabularyWords& words, const QString& source) {
  if (source == u"pylo" || source == u"local" || source == u"cloudstream") return u"Pylo"_qs;
  if (source == u"spotify") return u"Spotify"_qs;
  if (source == u"deezer") return u"Deezer"_qs;
  if (source == u"youtube") return u"YouTube"_qs;
  if (source == u"subsonic") return u"Subsonic"_qs;
  if (source == u"radio") return words.sourceRadio;
  if (source == u"podcast") return words.sourcePodcast;
  return source;
}

QString padLabel(const VocabularyWords& words, const QString& id, const QString& label,
                 const std::optional<QString>& file) {
  if (file) return label;
  if (id == u"kick") return words.btPadKick;
  if (id == u"snare") return words.btPadSnare;
  if (id == u"hat") return words.btPadHat;
  if (id == u"openhat") return words.btPadOpenHat;
  if (id == u"clap") return words.btPadClap;
  if (id == u"tom") return words.btPadTom;
  if (id == u"rim") return words.btPadRim;
  if (id == u"cowbell") return words.btPadCowbell;
  return label;
}

QString radioGenreLabel(const VocabularyWords& words, const QString& tag) {
  const std::pair<const char16_t*, QString VocabularyWords::*> genres[] = {
      {u"pop", &VocabularyWords::awGenrePop},
      {u"rock", &VocabularyWords::awGenreRock},
      {u"jazz", &VocabularyWords::awGenreJazz},
      {u"classical", &VocabularyWords::awGenreClassical},
      {u"electronic", &VocabularyWords::awGenreElectronic},
      {u"hip hop", &VocabularyWords::awGenreHipHop},
      {u"metal", &VocabularyWords::awGenreMetal},
      {u"news", &VocabularyWords::awGenreNews},
      {u"talk", &VocabularyWords::awGenreTalk},
      {u"lofi", &VocabularyWords::awGenreLofi},
      {u"ambient", &VocabularyWords::awGenreAmbient},
      {u"oldies", &VocabularyWords::awGenreOldies},
  };
  for (const auto& [key, word] : genres) {
    if (tag == QStringView(key)) return words.*word;
  }
  return tag;
}

std::optional<QString> spotifyTrackIdOf(const QString& text) {
  // Anchored on the whole text: "$" alone would also match before a final line feed.
  static const QRegularExpression spotifyTrackUri(
      QRegularExpression::anchoredPattern(u"spotify:track:([A-Za-z0-9]{22})"_qs));
  const QRegularExpressionMatch match = spotifyTrackUri.match(text);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1);
}

std::optional<QString> checkedSpotifyTrackUri(const QString& source, const QString& text) {
  if (source != u"spotify" || !spotifyTrackIdOf(text)) return std::nullopt;
  return text;
}

bool openSpotifyTrack(const QString& text, const UrlOpener& open) {
  const std::optional<QString> id = spotifyTrackIdOf(text);
  if (!id) return false;
  const UrlOpener opener = open ? open : [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  if (opener(QUrl(u"spotify:track:"_qs + *id))) return true;
  return opener(QUrl(u"https://open.spotify.com/track/"_qs + *id));
}

}  // namespace pylo
