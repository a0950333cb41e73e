#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "domain/home/home_sections.h"
#include "domain/library/track.h"
#include "ui/home/play_something.h"

namespace pylo {

class L;
class LibraryController;
class NavController;
class PlayerController;
class StatsController;

// The page title of a home list.
QString homeListTitle(const L& words, HomeListKind kind);
QString homeListTitleKey(HomeListKind kind);

// One row of a home list: a song, or an album or an artist of the recent songs.
struct HomeListRow {
  TrackPtr track;
  QString title;
  QString subtitle;
  QString trailing;
  int radius = 14;
  // Songs have a menu; albums and artists open their page.
  bool song = true;
  QString album;
  QString albumArtist;
  QString artist;
};

class HomeListModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY countChanged)
 public:
  enum Role { TitleRole = Qt::UserRole + 1, SubtitleRole, TrailingRole, RadiusRole, SongRole, HasTrackRole,
              CoverPathRole, CoverUrlRole, GradientStartRole, GradientEndRole, TrackIdRole, MenuLabelRole };
  using QAbstractListModel::QAbstractListModel;

  void setRows(QList<HomeListRow> rows);
  const QList<HomeListRow>& rows() const { return rows_; }
  int count() const { return int(rows_.size()); }
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<HomeListRow> rows_;
};

// The full page of one home list: its rows, its shuffle and its empty state, rebuilt whenever
// the library or the play counts change.
class HomeListState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the home list page's view")
  Q_PROPERTY(QString title READ title NOTIFY textsChanged)
  Q_PROPERTY(QString shuffleLabel READ shuffleLabel NOTIFY textsChanged)
  Q_PROPERTY(bool shuffleShown READ shuffleShown NOTIFY rowsChanged)
  // "rows", "busy" or "empty".
  Q_PROPERTY(QString body READ body NOTIFY rowsChanged)
  Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY textsChanged)
  Q_PROPERTY(QString emptyActionLabel READ emptyActionLabel NOTIFY rowsChanged)
  Q_PROPERTY(pylo::HomeListModel* rows READ rows CONSTANT)
 public:
  struct Ports {
    LibraryController& library;
    StatsController& stats;
    PlayerController& player;
    NavController& nav;
    std::function<QDateTime()> now;
  };

  HomeListState(Ports ports, HomeListKind kind, QObject* parent = nullptr);

  HomeListKind kind() const { return kind_; }
  QString title() const;
  QString shuffleLabel() const;
  bool shuffleShown() const { return !queue().isEmpty(); }
  QString body() const;
  QString emptyTitle() const;
  QString emptyActionLabel() const;
  HomeListModel* rows() const { return model_.get(); }
  // The songs the shuffle plays.
  TrackList queue() const;

  Q_INVOKABLE void tap(int index);
  Q_INVOKABLE void shuffle();
  Q_INVOKABLE void runEmptyAction();
  Q_INVOKABLE QString trackIdAt(int index) const;

  void catalogueReplaced();

 signals:
  void textsChanged();
  void rowsChanged();

 private:
  void rebuild();
  TrackList songs() const;
  QList<HomeListRow> rotationRows() const;

  Ports ports_;
  HomeListKind kind_;
  std::unique_ptr<HomeListModel> model_;
};

}  // namespace pylo
