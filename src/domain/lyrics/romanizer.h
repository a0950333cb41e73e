#pragma once

#include <QString>
#include <optional>

namespace pylo {

// The national scheme used for every Cyrillic word of a song.
enum class CyrillicScheme { russian, ukrainian, belarusian, bulgarian, serbian, macedonian };

// The scheme a song's text calls for, from the letters it holds.
CyrillicScheme cyrillicSchemeOf(const QString& text);

// Latin readings of lyric lines: kana as Hepburn romaji, Hangul by the Revised Romanisation
// with its sound changes at syllable joins, Chinese characters as tone-marked pinyin (kept as
// they are in a song that holds kana, where they are kanji), and Cyrillic by the song's
// scheme. Made once per song from all its lines.
class Romanizer {
 public:
  static Romanizer forText(const QString& songText);

  CyrillicScheme scheme() const { return scheme_; }
  bool hasKana() const { return hasKana_; }
  // Whether the line holds anything this romanizer reads.
  bool reads(const QString& line) const;
  // The reading, or none when there is nothing to read or it would equal the line.
  std::optional<QString> reading(const QString& line) const;

 private:
  CyrillicScheme scheme_ = CyrillicScheme::russian;
  bool hasKana_ = false;
};

// The tone-marked syllable of one Chinese character, or none.
std::optional<QString> pinyinOf(char32_t han);

}  // namespace pylo
