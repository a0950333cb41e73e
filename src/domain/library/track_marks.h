#pragma once

#include <QString>
#include <optional>

namespace pylo {

// A song's playback marks in milliseconds; 0 means unset.
struct TrackMarks {
  qint64 startMs = 0;   // trim start; 0 = from the beginning
  qint64 endMs = 0;     // trim end; 0 = to the end of the file
  qint64 resumeMs = 0;  // resume point; 0 = none

  bool isEmpty() const { return startMs == 0 && endMs == 0 && resumeMs == 0; }
  TrackMarks copyWith(std::optional<qint64> start, std::optional<qint64> end,
                      std::optional<qint64> resume = std::nullopt) const {
    return {start.value_or(startMs), end.value_or(endMs), resume.value_or(resumeMs)};
  }
  bool operator==(const TrackMarks&) const = default;
};

// The trim marks a song of that duration can honour: none without a duration, none past the
// end, and an end only when it lies more than a second after the start. The resume point is
// left as it is.
TrackMarks sanitizeTrim(TrackMarks marks, qint64 durationMs);

// What normalisation reads of a song's loudness tags.
struct Loudness {
  std::optional<double> albumGainDb;
  std::optional<double> albumPeak;
  std::optional<double> gainDb;
  std::optional<double> peak;
  bool operator==(const Loudness&) const = default;
};

enum class NormalizeMode { track, album };
// "album" gives album; anything else track.
NormalizeMode normalizeModeFromName(const std::optional<QString>& name);
QString normalizeModeName(NormalizeMode mode);

// 1.0 without a gain; else 10^((gain + preamp)/20), capped so that the peak does not clip,
// at most 1.0 and at least 0.05.
double gainFactor(std::optional<double> peak, std::optional<double> gainDb, double preampDb);

// The factor of a song's loudness in a mode: album gain in album mode when the song has one,
// the track gain otherwise.
double loudnessFactor(const Loudness& loudness, NormalizeMode mode, double preampDb);

}  // namespace pylo
