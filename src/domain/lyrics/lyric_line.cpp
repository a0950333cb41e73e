#include "domain/lyrics/lyric_line.h"

#include <algorithm>

namespace pylo {

using namespace Qt::StringLiterals;

QString lyricsOriginName(LyricsOrigin origin) {
  switch (origin) {
    case LyricsOrigin::manual: return u"manual"_s;
    case LyricsOrigin::embedded: return u"embedded"_s;
    case LyricsOrigin::sidecar: return u"sidecar"_s;
    case LyricsOrigin::online: return u"online"_s;
  }
  return u"manual"_s;
}

LyricsOrigin lyricsOriginFromName(QStringView name) {
  for (LyricsOrigin origin : {LyricsOrigin::embedded, LyricsOrigin::sidecar, LyricsOrigin::online}) {
    if (name == lyricsOriginName(origin)) return origin;
  }
  return LyricsOrigin::manual;
}

bool anyTimed(const LyricLines& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const LyricLine& line) { return line.startMs.has_value(); });
}

LyricLines withoutTimes(const LyricLines& lines) {
  LyricLines flat;
  flat.reserve(lines.size());
  for (const LyricLine& line : lines) flat.append(LyricLine{line.text, std::nullopt});
  return flat;
}

}  // namespace pylo
