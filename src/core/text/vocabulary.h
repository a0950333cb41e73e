#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>
#include <functional>
#include <optional>

namespace pylo {

// The kind of device that texts speak of; the catalogue's messages choose their wording by
// its select key.
enum class DeviceNoun { phone, computer, other };

// Desktop hosts are computers.
DeviceNoun deviceNounOf();
QString deviceWordOf();

// The catalogue texts of the display words below. Starts English; the catalogue fills it in.
struct VocabularyWords {
  QString sourceRadio, sourcePodcast;
  QString btPadKick, btPadSnare, btPadHat, btPadOpenHat, btPadClap, btPadTom, btPadRim, btPadCowbell;
  QString awGenrePop, awGenreRock, awGenreJazz, awGenreClassical, awGenreElectronic, awGenreHipHop, awGenreMetal,
      awGenreNews, awGenreTalk, awGenreLofi, awGenreAmbient, awGenreOldies;

  static VocabularyWords english();
};

// The display name of a media source id; unknown ids come back unchanged.
QString sourceLabel(const VocabularyWords& words, const QString& source);
// A drum pad's label: its own for a pad with its own sound file, else the built-in id's word.
QString padLabel(const VocabularyWords& words, const QString& id, const QString& label,
                 const std::optional<QString>& file);
// The label of a radio directory's genre tag; unknown tags come back unchanged.
QString radioGenreLabel(const VocabularyWords& words, const QString& tag);

// The 22-character track id of an exact "spotify:track:<id>" link.
std::optional<QString> spotifyTrackIdOf(const QString& text);
// The text itself when the source is "spotify" and the text is a track link.
std::optional<QString> checkedSpotifyTrackUri(const QString& source, const QString& text);
// Opens the track in the streaming service's application, else in its web player; whether
// either opened. The opener defaults to the desktop's URL handler.
using UrlOpener = std::function<bool(const QUrl&)>;
bool openSpotifyTrack(const QString& text, const UrlOpener& open = {});

}  // namespace pylo
