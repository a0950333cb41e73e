#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include <qcoro/qcorotask.h>

#include "domain/library/track.h"
#include "ui/library/selection_top.h"

namespace pylo {

class SelectionController;

// One action of a selection bar and of its menu. `run` gets the selected songs and completes
// with true when the selection ends afterwards.
struct SelectionAction {
  QString icon;       // a bundled glyph, e.g. "glyphs/queue_music.svg"
  QString label;      // catalogue key of the short label under the icon
  QString menuLabel;  // catalogue key of the menu's label; empty: the short label
  bool menuAsks = false;  // the menu's label ends with "…": the action asks before it acts
  bool danger = false;    // drawn in the danger colour
  std::function<QCoro::Task<bool>(TrackList)> run;
};

// The floating bar of one owner's selection and its right-click menu: the count, select all or
// none, done, the owner's actions, and the layout of the bar's top line at its width.
class SelectionBarState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the page that owns the selection")
  Q_PROPERTY(bool shown READ shown NOTIFY changed)
  Q_PROPERTY(int count READ count NOTIFY changed)
  Q_PROPERTY(QString countText READ countText NOTIFY changed)
  Q_PROPERTY(bool allSelected READ allSelected NOTIFY changed)
  Q_PROPERTY(bool selectAllShown READ selectAllShown NOTIFY changed)
  Q_PROPERTY(QString selectAllText READ selectAllText NOTIFY changed)
  Q_PROPERTY(QString doneText READ doneText NOTIFY changed)
  Q_PROPERTY(QVariantList actions READ actions NOTIFY wordsChanged)
  Q_PROPERTY(double width READ width WRITE setWidth NOTIFY topChanged)
  Q_PROPERTY(double textScale READ textScale WRITE setTextScale NOTIFY topChanged)
  Q_PROPERTY(bool stacked READ stacked NOTIFY topChanged)
  Q_PROPERTY(int countLines READ countLines NOTIFY topChanged)
  Q_PROPERTY(int buttonRows READ buttonRows NOTIFY topChanged)
  Q_PROPERTY(double topHeight READ topHeight NOTIFY topChanged)
  Q_PROPERTY(bool menuSelectsNone READ menuSelectsNone NOTIFY menuChanged)

 public:
  using Selectable = std::function<TrackList()>;
  using Lookup = std::function<QHash<QString, TrackPtr>()>;

  SelectionBarState(SelectionController& selection, QString scope, Selectable selectable, Lookup byId,
                    QList<SelectionAction> actions, QObject* parent = nullptr);

  bool shown() const;
  int count() const;
  QString countText() const;
  bool allSelected() const { return allSelected_; }
  bool selectAllShown() const { return !selectable().isEmpty(); }
  QString selectAllText() const;
  QString doneText() const;
  // One {icon, label, menuLabel, danger} map per action, in order.
  QVariantList actions() const;
  double width() const { return width_; }
  void setWidth(double width);
  double textScale() const { return textScale_; }
  void setTextScale(double scale);
  bool stacked() const { return top_.stacked; }
  int countLines() const { return top_.lines; }
  int buttonRows() const { return top_.buttonRows; }
  double topHeight() const { return topHeight_; }
  bool menuSelectsNone() const { return menuSelectsNone_; }

  // The songs an action gets now.
  TrackList selectedTracks() const;

  Q_INVOKABLE void toggleAll();
  Q_INVOKABLE void done();
  Q_INVOKABLE void runAction(int index);
  // A right click on a row: the row joins the selection before the menu opens.
  Q_INVOKABLE void openMenuFor(const QString& trackId);
  // The menu's select-all entry, as it read when the menu opened.
  Q_INVOKABLE void menuToggleAll();

  // What the owner lists changed.
  void refresh();
  void catalogueReplaced();

 signals:
  void changed();
  void wordsChanged();
  void topChanged();
  void menuChanged();

 private:
  TrackList selectable() const { return selectable_ ? selectable_() : TrackList(); }
  bool computeAllSelected() const;
  void relayOut();
  QCoro::Task<> run(int index);

  SelectionController& selection_;
  QString scope_;
  Selectable selectable_;
  Lookup byId_;
  QList<SelectionAction> actions_;
  bool allSelected_ = false;
  bool menuSelectsNone_ = false;
  double width_ = 0;
  double textScale_ = 1;
  SelectionTop top_;
  double topHeight_ = 0;
};

}  // namespace pylo
