#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include "ui/history/history_list_model.h"

namespace pylo {

// What the history page reads and reaches; every hook may be empty.
struct HistoryInputs {
  std::function<const ListenLogData&()> log;
  HistoryCursor::TrackLookup trackFor;
  std::function<QDate()> today;
  std::function<UiLocale()> locale;
  // Plays one song as a new queue of one, from its start.
  std::function<void(TrackPtr track)> play;
  // The empty page's action: the library's songs shuffled, or the folders when it has none.
  std::function<bool()> libraryHasSongs;
  std::function<void()> shuffleLibrary;
  std::function<void()> chooseFolders;
};

// One history page: the day it was opened for, "All days", the search text, and the list,
// rebuilt on each of them and whenever the log or the library changed. It only reads the log.
class HistoryScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the history page's view")
  Q_PROPERTY(pylo::HistoryListModel* rows READ rows CONSTANT)
  Q_PROPERTY(QString title READ title NOTIFY titleChanged)
  Q_PROPERTY(bool dayFiltered READ dayFiltered NOTIFY titleChanged)
  Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
  Q_PROPERTY(bool empty READ empty NOTIFY listChanged)
  Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY listChanged)
  Q_PROPERTY(QString emptyBody READ emptyBody NOTIFY listChanged)
  Q_PROPERTY(QString emptyActionLabel READ emptyActionLabel NOTIFY listChanged)
  Q_PROPERTY(QString footer READ footer NOTIFY listChanged)

 public:
  HistoryScreenState(HistoryInputs inputs, std::optional<QString> day, QObject* parent = nullptr);

  HistoryListModel* rows() { return &rows_; }
  QString title() const;
  bool dayFiltered() const { return filter_.day.has_value(); }
  QString query() const { return typed_; }
  void setQuery(const QString& typed);
  bool empty() const { return rows_.count() == 0 && rows_.complete(); }
  QString emptyTitle() const;
  QString emptyBody() const;
  QString emptyActionLabel() const;
  QString footer() const;

  // Turns the day filter off for the rest of the page's life.
  Q_INVOKABLE void showAllDays();
  // A row tapped: plays its song, when a source still knows it.
  Q_INVOKABLE void playRow(int row);
  Q_INVOKABLE void runEmptyAction();
  // The log or the library changed.
  void refresh();
  void catalogueReplaced();

 signals:
  void titleChanged();
  void queryChanged();
  void listChanged();

 private:
  const ListenLogData& log() const;
  UiLocale locale() const;
  QDate today() const;
  void rebuild();

  HistoryInputs inputs_;
  std::optional<QString> pageDay_;
  bool allDays_ = false;
  QString typed_;
  HistoryFilter filter_;
  HistoryListModel rows_;
};

}  // namespace pylo
