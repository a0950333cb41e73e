#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/queue/services_item.h"
#include "ui/sheets/filter_sheet_state.h"
#include "ui/sheets/note_sheet_state.h"
#include "ui/sheets/streak_reminder_state.h"
#include "ui/sheets/trim_sheet_state.h"

namespace pylo {

// The filter sheet's reach to the library: `filters` is none until the item stands below the
// app's scope. `view` names the song view: "library", "search" or "picker".
class FilterSheetView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString view MEMBER view_ NOTIFY viewChanged)
  Q_PROPERTY(bool includeStreaming MEMBER includeStreaming_ NOTIFY viewChanged)
  Q_PROPERTY(pylo::FilterSheetState* filters READ filters NOTIFY stateChanged)
 public:
  explicit FilterSheetView(QQuickItem* parent = nullptr);
  ~FilterSheetView() override;
  FilterSheetState* filters() const { return state_.get(); }

 signals:
  void viewChanged();
  void stateChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  QString view_ = QStringLiteral("library");
  bool includeStreaming_ = true;
  std::unique_ptr<FilterSheetState> state_;
};

// The trim sheet's reach to the marks and the player, for the song of `trackId`.
class TrimSheetView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString trackId MEMBER trackId_ NOTIFY trackIdChanged)
  Q_PROPERTY(pylo::TrimSheetState* trim READ trim NOTIFY stateChanged)
 public:
  explicit TrimSheetView(QQuickItem* parent = nullptr);
  ~TrimSheetView() override;
  TrimSheetState* trim() const { return state_.get(); }

 signals:
  void trackIdChanged();
  void stateChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  QString trackId_;
  std::unique_ptr<TrimSheetState> state_;
};

// The note sheet's reach to the song marks, for the song of `trackId`.
class NoteSheetView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString trackId MEMBER trackId_ NOTIFY trackIdChanged)
  Q_PROPERTY(pylo::NoteSheetState* note READ note NOTIFY stateChanged)
 public:
  explicit NoteSheetView(QQuickItem* parent = nullptr);
  ~NoteSheetView() override;
  NoteSheetState* note() const { return state_.get(); }

 signals:
  void trackIdChanged();
  void stateChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  QString trackId_;
  std::unique_ptr<NoteSheetState> state_;
};

// The streak reminder sheet's reach to the settings: `reminder` is none until the item stands
// below the app's scope.
class StreakReminderView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::StreakReminderState* reminder READ reminder NOTIFY stateChanged)
 public:
  explicit StreakReminderView(QQuickItem* parent = nullptr);
  ~StreakReminderView() override;
  StreakReminderState* reminder() const { return state_.get(); }

 signals:
  void stateChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<StreakReminderState> state_;
};

}  // namespace pylo
