#include "domain/library/pin.h"

#include <array>

namespace pylo {
namespace {

constexpr std::array kinds = {PinKind::song, PinKind::artist, PinKind::album, PinKind::playlist};

}  // namespace

QString pinKindName(PinKind kind) {
  switch (kind) {
    case PinKind::song: return QStringLiteral("song");
    case PinKind::artist: return QStringLiteral("artist");
    case PinKind::album: return QStringLiteral("album");
    case PinKind::playlist: return QStringLiteral("playlist");
  }
  return {};
}

QString Pin::encode() const { return pinKindName(kind) + u'|' + id; }

std::optional<Pin> Pin::decode(const QString& text) {
  const qsizetype bar = text.indexOf(u'|');
  if (bar < 1) return std::nullopt;
  const QStringView name = QStringView(text).left(bar);
  for (PinKind kind : kinds) {
    if (name == pinKindName(kind)) return Pin{kind, text.mid(bar + 1)};
  }
  return std::nullopt;
}

}  // namespace pylo
