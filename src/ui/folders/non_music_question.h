#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "domain/library/non_music_rules.h"
#include "playback/launch_queue.h"

namespace pylo {

class LibraryController;
class NavController;
class SettingsController;

// One row of the question: the areas of one name, whatever their case, counted together.
struct NonMusicRow {
  NonMusicKind kind = NonMusicKind::whatsapp;
  QString name;
  int songs = 0;

  bool operator==(const NonMusicRow&) const = default;
};

// Groups of equal area names (ignoring case) as one row each, kind and name from the first;
// most songs first.
QList<NonMusicRow> nonMusicRowsByName(const QList<NonMusicGroup>& groups);

// What the question needs of the screens.
struct NonMusicAsking {
  // Whether the screen that asked is still shown.
  std::function<bool()> shown;
  // The dialog: true hides, false keeps showing, none when dismissed.
  std::function<QCoro::Task<std::optional<bool>>(QList<NonMusicRow> rows)> ask;
  std::function<void(const QString& message)> toast;
};

// The one-time question whether to hide the audio that is not music, asked while the setting
// was never settled: at most once a run, once the library is ready and the music folders page
// is not on top.
class NonMusicQuestion : public QObject {
  Q_OBJECT
 public:
  NonMusicQuestion(SettingsController& settings, LibraryController& library, NavController& nav,
                   NonMusicAsking asking, QObject* parent = nullptr);

  // The launch step; none once given in this run, or when the setting holds a value.
  std::optional<LaunchStep> step();
  // What the step runs when its turn comes.
  QCoro::Task<LaunchStep::RunResult> ask();

 signals:
  // The library or the page on top changed: the step's readiness may have moved.
  void inputsChanged();

 private:
  bool ready() const;
  bool holds() const;

  SettingsController& settings_;
  LibraryController& library_;
  NavController& nav_;
  NonMusicAsking asking_;
  bool given_ = false;
};

}  // namespace pylo
