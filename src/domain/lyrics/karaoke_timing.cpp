#include "domain/lyrics/karaoke_timing.h"

#include <QRegularExpression>
#include <algorithm>

namespace pylo {

namespace {

constexpr qint64 kMsPerWord = 900;
constexpr qint64 kShortestSweep = 2500;
constexpr qint64 kUntimedGap = 2500;
constexpr qint64 kPauseBeforeCountdown = 5000;
constexpr qint64 kCountdownLength = 3000;
// Stamps and offsets are held to about 35,000 years, so every sum below stays in range.
constexpr qint64 kLatestStart = qint64(1) << 50;

qint64 heldStart(qint64 ms) { return std::clamp<qint64>(ms, 0, kLatestStart); }
qint64 heldOffset(qint64 ms) { return std::clamp<qint64>(ms, -kLatestStart, kLatestStart); }

// The m-th of k starts spread evenly between two: the product can pass 64 bits.
qint64 between(qint64 before, qint64 after, qint64 m, qint64 k) {
  return before + qint64(__int128(after - before) * m / (k + 1));
}

int wordCount(const QString& text) {
  static const QRegularExpression spaces(QStringLiteral("\\s+"));
  return int(text.split(spaces, Qt::SkipEmptyParts).size());
}

}  // namespace

KaraokeTiming::KaraokeTiming(const LyricLines& lines, qint64 offsetMs) {
  const qsizetype count = lines.size();
  QList<std::optional<qint64>> filled(count);
  for (qsizetype i = 0; i < count; ++i) {
    if (lines[i].startMs) filled[i] = heldStart(*lines[i].startMs);
  }
  qsizetype i = 0;
  while (i < count) {
    if (filled[i]) {
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < count && !filled[end]) ++end;
    const qint64 k = end - i;
    const std::optional<qint64> before = i > 0 ? filled[i - 1] : std::nullopt;
    const std::optional<qint64> after = end < count ? filled[end] : std::nullopt;
    for (qint64 m = 1; m <= k; ++m) {
      if (before && after) {
        filled[i + m - 1] = between(*before, *after, m, k);
      } else if (after) {
        filled[i + m - 1] = between(0, *after, m, k);
      } else {
        filled[i + m - 1] = heldStart(before.value_or(0) + std::min<qint64>(m, kLatestStart / kUntimedGap) * kUntimedGap);
      }
    }
    i = end;
  }
  starts_.reserve(count);
  words_.reserve(count);
  for (qsizetype j = 0; j < count; ++j) {
    starts_.append(heldStart(*filled[j] + heldOffset(offsetMs)));
    words_.append(wordCount(lines[j].text));
  }
}

bool KaraokeTiming::usable(const LyricLines* lines) { return lines && anyTimed(*lines); }

qint64 KaraokeTiming::sweepEnd(int index) const {
  const qint64 start = starts_[index];
  qint64 end = start + std::max<qint64>(kMsPerWord * qint64(words_[index]), kShortestSweep);
  if (index + 1 < starts_.size()) {
    const qint64 next = starts_[index + 1];
    end = next > start ? std::min(end, next) : start;
  }
  return end;
}

double KaraokeTiming::sweepAt(int index, qint64 positionMs) const {
  if (index < 0 || index >= starts_.size()) return 0;
  const qint64 start = starts_[index];
  const qint64 end = sweepEnd(index);
  if (end <= start) return positionMs < start ? 0 : 1;
  return std::clamp((double(positionMs) - double(start)) / double(end - start), 0.0, 1.0);
}

int KaraokeTiming::activeAt(qint64 positionMs) const {
  int active = -1;
  for (int i = 0; i < starts_.size(); ++i) {
    if (starts_[i] <= positionMs) active = i;
  }
  return active;
}

KaraokeCountdown KaraokeTiming::countdownAt(qint64 positionMs) const {
  const int current = activeAt(positionMs);
  const int next = current + 1;
  if (next >= starts_.size()) return {0, -1};
  const qint64 previousEnd = current >= 0 ? sweepEnd(current) : 0;
  const qint64 remaining = starts_[next] - std::clamp<qint64>(positionMs, -kLatestStart, kLatestStart);
  if (starts_[next] - previousEnd <= kPauseBeforeCountdown || remaining <= 0 || remaining > kCountdownLength) {
    return {0, next};
  }
  return {int((remaining + 999) / 1000), next};
}

}  // namespace pylo
