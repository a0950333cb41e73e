#pragma once

#include <QHash>
#include <QString>
#include <string_view>
#include <unordered_map>

namespace pylo {

// Equal texts of many songs kept once: a library's artists, albums, genres, covers and common
// titles repeat over thousands of songs. One per load or scan, on one thread.
class SharedTexts {
 public:
  // The text of UTF-8 bytes that stay valid while this object is used (a parsed document's).
  QString fromUtf8(std::string_view bytes);
  QString of(const QString& text);

 private:
  std::unordered_map<std::string_view, QString> byBytes_;
  QHash<QString, QString> byText_;
};

// The lower-case keys of shared texts made once per distinct text (by its storage).
class SharedLowerCase {
 public:
  QString of(const QString& text);

 private:
  QHash<const QChar*, QString> byStorage_;
};

}  // namespace pylo
