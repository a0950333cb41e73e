#pragma once

#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "data/tools/tools_history_store.h"

namespace pylo {

struct LibraryToolsPorts;

// One run as the history page shows it: its pass, its start and its rows in stored order.
struct HistoryRunGroup {
  HistoryPass pass = HistoryPass::repair;
  qint64 run = 0;
  QList<HistoryEntry> rows;
  int failures() const;
};

// Rows gathered by run, newest run first.
QList<HistoryRunGroup> groupRuns(const QList<HistoryEntry>& rows);

// The tools history card and page: the switch, the size, the runs by day. Rows and size are
// read again on every change of the history or the setting.
class ToolsHistoryState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the library tools page's state")
  Q_PROPERTY(bool on READ on NOTIFY changed)
  Q_PROPERTY(QString size READ size NOTIFY changed)
  Q_PROPERTY(QString note READ note NOTIFY changed)
  Q_PROPERTY(bool canClear READ canClear NOTIFY changed)
  Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
  Q_PROPERTY(QVariantList runs READ runs NOTIFY changed)
  Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

 public:
  ToolsHistoryState(const LibraryToolsPorts& ports, QObject* parent = nullptr);

  bool on() const;
  QString size() const;
  QString note() const;
  bool canClear() const { return sizeBytes_ > 0; }
  QString emptyText() const;
  QVariantList runs() const;
  bool shown() const { return shown_; }

  Q_INVOKABLE void toggle();
  Q_INVOKABLE void clear();
  Q_INVOKABLE void toggleRun(const QString& key);
  Q_INVOKABLE void open();
  Q_INVOKABLE void close();
  QCoro::Task<> reload();

 signals:
  void changed();
  void shownChanged();

 private:
  const LibraryToolsPorts& ports_;
  QList<HistoryEntry> rows_;
  qint64 sizeBytes_ = 0;
  bool loaded_ = false;
  bool shown_ = false;
  QSet<QString> openRuns_;
  int reloads_ = 0;
};

}  // namespace pylo
