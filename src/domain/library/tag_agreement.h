#pragma once

#include <QList>
#include <QString>

namespace pylo {

// A candidate reading of a song for searches in outside catalogues.
struct TitleArtist {
  QString title;
  QString artist;
  bool operator==(const TitleArtist&) const = default;
};

// Cleaning and comparing the free texts of song tags: titles and artists from files,
// uploads, imports and catalogue answers.
class TagText {
 public:
  // Lower-cased, without noise brackets, featured artists, punctuation or spaces.
  static QString normalize(const QString& text);
  static bool agree(const QString& a, const QString& b);
  static bool credited(const QString& credits, const QString& name);
  static bool appendsQualifier(const QString& longer, const QString& shorter);
  static QString cleanTitle(const QString& text);
  static QString cleanArtist(const QString& text);
  // The "Artist - Title" reading first, then "Title - Artist"; empty without a separator.
  static QList<TitleArtist> splitPairs(const QString& text);
  static QList<TitleArtist> queryPairs(const QString& title, const QString& artist, const QString& fallbackArtist);
};

}  // namespace pylo
