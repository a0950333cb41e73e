#pragma once

#include <QMetaType>
#include <QString>
#include <optional>

namespace pylo {

// Where a catalogue fill of placeholders stands.
struct FillRun {
  std::optional<qint64> activePlaylistId;
  std::optional<qint64> queuedPlaylistId;
  bool stopping = false;
  int total = 0;
  int done = 0;
  int found = 0;
};

// The banner of a fill run on a playlist page.
struct FillBanner {
  Q_GADGET
  Q_PROPERTY(QString text MEMBER text)
  Q_PROPERTY(double progress MEMBER progress)
  Q_PROPERTY(QString progressLine MEMBER progressLine)
  Q_PROPERTY(bool stoppable MEMBER stoppable)
 public:
  QString text;
  double progress = -1;  // below 0: indeterminate
  QString progressLine;  // empty while it waits
  bool stoppable = false;
  bool operator==(const FillBanner&) const = default;
};

// None unless the run works on this playlist or has it queued.
std::optional<FillBanner> fillBannerFor(const FillRun& run, qint64 playlistId);

}  // namespace pylo
