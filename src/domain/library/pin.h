#pragma once

#include <QString>
#include <optional>

namespace pylo {

enum class PinKind { song, artist, album, playlist };
QString pinKindName(PinKind kind);

// One item pinned to the home screen. Two pins are the same when kind and id are equal.
struct Pin {
  PinKind kind = PinKind::song;
  QString id;

  // "<kind>|<id>"; the id may itself hold "|".
  QString encode() const;
  // The kind's name before the first "|" (at least one character), the rest as the id.
  static std::optional<Pin> decode(const QString& text);
  bool operator==(const Pin&) const = default;
};

}  // namespace pylo
