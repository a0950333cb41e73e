#pragma once

#include <QMetaObject>
#include <QObject>
#include <QSet>
#include <functional>

namespace pylo {

class PlaybackSettings;

// Karaoke mode: on while at least one karaoke screen is open, and while on the display is
// kept awake (asked again whenever the application comes back to the front). Owns the
// karaoke text size. The sound is left as it is.
class KaraokeController : public QObject {
  Q_OBJECT
 public:
  static constexpr double smallestScale = 0.8;
  static constexpr double largestScale = 1.6;

  explicit KaraokeController(PlaybackSettings& settings, QObject* parent = nullptr);
  ~KaraokeController() override;

  // Asks the desktop to keep the display on or lets it go; empty where nothing can.
  std::function<void(bool on)> keepScreenOn;

  void enter(const QObject* screen);
  void leave(const QObject* screen);
  bool active() const { return !screens_.isEmpty(); }

  double textScale() const;
  // Rounded to a tenth within 0.8..1.6; stored only when it moved.
  void setTextScale(double value);
  // The application came back to the front.
  void noteResumed();
  void dispose();

 signals:
  void changed();

 private:
  void observeLifecycle(bool on);

  PlaybackSettings& settings_;
  QSet<const QObject*> screens_;
  QMetaObject::Connection lifecycle_;
};

}  // namespace pylo
