#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace pylo {

// A TrueType or OpenType file read just far enough to tell a font from other data, to take
// its family name and its embedding flags. The bytes come from outside (imports, theme files,
// downloads): every read is checked against the end of the file or of its table.
class FontFile {
 public:
  struct Table {
    quint32 offset = 0;
    quint32 length = 0;
  };

  // None when the bytes are not a font: a wrong signature, no tables, or a table directory
  // or table that reaches past the end.
  static std::optional<FontFile> read(const QByteArray& bytes);

  // The typographic family, else the family, from the "name" table; none without one.
  std::optional<QString> familyName() const;
  // The OS/2 embedding flags; none without an OS/2 table of at least 10 bytes.
  std::optional<int> fsType() const;

  const QHash<QString, Table>& tables() const { return tables_; }

 private:
  FontFile(QByteArray bytes, QHash<QString, Table> tables) : bytes_(std::move(bytes)), tables_(std::move(tables)) {}

  QByteArray bytes_;
  QHash<QString, Table> tables_;
};

}  // namespace pylo
