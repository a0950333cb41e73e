#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include <qcoro/qcorotask.h>

#include "core/text/dates.h"
#include "state/tools/library_tools_controller.h"
#include "ui/library/group_tracks_model.h"
#include "ui/tools/tools_history_state.h"

namespace pylo {

class LibraryController;
class TagFillController;
class ToolsHistory;

// What the library tools page reaches: the controllers it shows and the actions that need the
// screens (questions, toasts, sheets) or the files.
struct LibraryToolsPorts {
  LibraryToolsController* tools = nullptr;
  LibraryController* library = nullptr;
  TagFillController* fill = nullptr;
  ToolsHistory* history = nullptr;
  std::function<bool()> historyOn;
  std::function<void(bool)> setHistoryOn;
  // Asks, then moves the copies to the trash; true when any went.
  std::function<QCoro::Task<bool>(TrackList copies)> deleteCopies;
  AskWriteAccess askWriteAccess;
  Reread reread;
  FindCover findCover;
  WriteCover writeCover;
  std::function<bool(const Track&)> canEditTags;
  // The library fill sheet for these songs; true once it was shown.
  std::function<QCoro::Task<bool>(TrackList songs)> fillTags;
  std::function<void(const QString& text)> toast;
  // Clearing the history: the confirmation; turning it off over a kept history: clear too?
  std::function<QCoro::Task<bool>()> confirmClear;
  std::function<QCoro::Task<bool>()> askClearToo;
  std::function<UiLocale()> locale;
  std::function<QDate()> today;
};

// The library tools page: the scan card, the running strip, the fix-everything card, the
// duplicates and health sections, the repair and covers cards and the history card. It keeps
// nothing of its own beyond the issue whose sheet is open: every value is read from the
// controllers, and `changed` follows theirs.
class LibraryToolsState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the library tools page's view")
  Q_PROPERTY(QVariantList running READ running NOTIFY changed)
  Q_PROPERTY(bool scanComplete READ scanComplete NOTIFY changed)
  Q_PROPERTY(QVariantMap scanCard READ scanCard NOTIFY changed)
  Q_PROPERTY(QVariantMap fixAll READ fixAll NOTIFY changed)
  Q_PROPERTY(QVariantMap duplicates READ duplicates NOTIFY changed)
  Q_PROPERTY(QVariantMap health READ health NOTIFY changed)
  Q_PROPERTY(QVariantMap repairCard READ repairCard NOTIFY changed)
  Q_PROPERTY(QVariantMap coversCard READ coversCard NOTIFY changed)
  Q_PROPERTY(pylo::ToolsHistoryState* history READ history CONSTANT)
  // The open issue's sheet: {title, countText, fill} and every one of its songs.
  Q_PROPERTY(QVariantMap issue READ issue NOTIFY changed)
  Q_PROPERTY(pylo::GroupTracksModel* issueSongs READ issueSongs CONSTANT)

 public:
  explicit LibraryToolsState(LibraryToolsPorts ports, QObject* parent = nullptr);
  ~LibraryToolsState() override;

  QVariantList running() const;
  bool scanComplete() const;
  QVariantMap scanCard() const;
  QVariantMap fixAll() const;
  QVariantMap duplicates() const;
  QVariantMap health() const;
  QVariantMap repairCard() const;
  QVariantMap coversCard() const;
  ToolsHistoryState* history() const { return history_; }
  QVariantMap issue() const;
  GroupTracksModel* issueSongs() { return &issueSongs_; }

  Q_INVOKABLE void scan();
  Q_INVOKABLE void stop(const QString& key);
  Q_INVOKABLE void scanAgain();
  Q_INVOKABLE void runAll();
  Q_INVOKABLE void runOne(const QString& kind);
  Q_INVOKABLE void deleteGroup(int index);
  // The issue's sheet opens on its songs, which follow the report until it closes.
  Q_INVOKABLE void openIssue(int issue);
  Q_INVOKABLE void closeIssue();
  Q_INVOKABLE void fillIssue();
  Q_INVOKABLE void repair();
  Q_INVOKABLE void resetRepair();
  Q_INVOKABLE void findCovers();
  Q_INVOKABLE void resetCovers();
  Q_INVOKABLE void fixAllTickPlayed();

  // What the fix-everything card would run now.
  TrackList extraCopies() const;
  TrackList missingTagSongs() const;
  TrackList missingCoverSongs() const;
  QList<FixStepKind> offeredSteps() const;

 signals:
  void changed();

 private:
  const TrackList& tracks() const;
  bool busy() const;
  bool sayWhatIsRunning() const;
  QList<FixStep> stepsToRun();
  QVariantMap passCard(bool running, bool finished, int done, int total) const;
  void followIssue();

  LibraryToolsPorts ports_;
  ToolsHistoryState* history_ = nullptr;
  std::optional<HealthIssue> openIssue_;
  GroupTracksModel issueSongs_{QStringLiteral("issue-")};
};

// Runs of the passes, a step each; the card's steps and the standalone taps use the same ones.
struct ToolsActions {
  static QCoro::Task<bool> deleteDuplicates(LibraryToolsPorts ports, TrackList copies, QHash<QString, TrackPtr> kept);
  static QCoro::Task<> repair(LibraryToolsPorts ports);
  static QCoro::Task<> covers(LibraryToolsPorts ports);
  // Until no writing pass runs.
  static QCoro::Task<> settle(LibraryToolsPorts ports);
};

}  // namespace pylo
