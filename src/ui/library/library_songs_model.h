#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QSet>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "ui/library/song_rows.h"

namespace pylo {

class LibraryController;
class SelectionController;

// The songs tab's rows over the library's own view: the toolbar, the table header, the
// no-matches panel, group headers and songs. A sort or filter change resets the model once;
// any other change of the list (a scan batch, a group folded) becomes row inserts and removals,
// so the list keeps its place. A song's current, playing and selected values change with a
// dataChanged of that song's row alone.
class LibrarySongsModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the songs tab's view over the library")
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  Q_PROPERTY(bool selecting READ selecting NOTIFY selectingChanged)

 public:
  enum Role {
    KindRole = Qt::UserRole + 1,
    RowKeyRole,
    TrackIdRole,
    TitleRole,
    ArtistRole,
    AlbumRole,
    DurationRole,
    CoverPathRole,
    CoverUrlRole,
    GradientStartRole,
    GradientEndRole,
    CurrentRole,
    PlayingRole,
    SelectedRole,
    GroupTitleRole,
    GroupCountRole,
    GroupExpandedRole,
  };
  Q_ENUM(Role)

  // What the rows read of the player.
  struct PlayerLook {
    std::function<QString()> currentId;
    std::function<bool()> songPlaying;
  };

  LibrarySongsModel(LibraryController& library, SelectionController& selection, PlayerLook player,
                    QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return rowCount(); }
  bool selecting() const { return selecting_; }
  bool desktop() const { return desktop_; }
  // The table header shows in the desktop layout only.
  void setDesktop(bool desktop);

  // The list the rows show, in order, and the song of a row (none for other rows).
  const TrackList& songs() const { return rows_.songs; }
  TrackPtr trackAt(int row) const;
  // The position of a song row's track in `songs`; -1 for other rows.
  int songIndexAt(int row) const;
  int rowOfTrack(const QString& id) const;
  // A group's title for a group row; empty otherwise.
  QString groupTitleAt(int row) const;

  // Bring the rows in step with each controller; connected to their changes.
  void libraryChanged();
  void selectionChanged();
  void playerChanged();

 signals:
  void countChanged();
  void selectingChanged();
  // The rows were replaced as a whole (a sort or filter change).
  void rowsReplaced();

 private:
  const SongRow& rowAt(int row, const SongRows** from) const;
  SongRows buildRows();
  QString viewStamp() const;
  void apply(SongRows next);
  // Both flat lists of as many rows, kind for kind.
  static bool sameShape(const SongRows& before, const SongRows& after);
  void touchIds(const QSet<QString>& ids, const QList<int>& roles);
  void touchRows(std::vector<int> rows, const QList<int>& roles);

  LibraryController& library_;
  SelectionController& selection_;
  PlayerLook player_;
  bool desktop_ = false;

  SongRows rows_;
  QString stamp_;
  QSet<QString> collapsedSeen_;
  bool hasSongsSeen_ = false;
  // While a plan is applied, rows below `splitNew_` are the next rows' and the others the
  // held rows' from `splitOld_` on.
  const SongRows* next_ = nullptr;
  int splitNew_ = 0;
  int splitOld_ = 0;

  mutable QHash<QString, int> rowById_;
  mutable bool rowByIdValid_ = false;

  bool selecting_ = false;
  QSet<QString> selected_;
  QString currentId_;
  bool playing_ = false;
};

}  // namespace pylo
