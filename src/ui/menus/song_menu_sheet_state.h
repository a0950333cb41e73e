#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "ui/menus/song_menu_rows.h"

namespace pylo {

class FavoritesController;
class PinsController;
class SongMarksController;

// The song as the sheets' headers show it.
struct SongHeader {
  QString title;
  QString coverPath;
  QString coverUrl;
  QColor gradientStart;
  QColor gradientEnd;

  static SongHeader of(const Track& track);
};

// What a song's sheets watch while they are open, and the way to the like.
struct SongSheetLive {
  SongMarksController* marks = nullptr;
  PinsController* pins = nullptr;
  QList<FavoritesController*> likes;
  std::function<bool()> liked;
  std::function<void()> toggleLike;
};

// What the sheets' rows do besides their action: set by the view, noted by tests.
struct SongSheetHooks {
  std::function<void(const QString& action)> run;
  std::function<void()> close;     // this sheet
  std::function<void()> closeAll;  // this sheet and those it is stacked on
  std::function<void()> openEditSheet;
};

// The song menu sheet of one song: the rows are fixed when it opens; the like, the rating and
// the never-play line follow their controllers.
class SongMenuSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the song menu sheet's view")
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString artist READ artist CONSTANT)
  Q_PROPERTY(QString coverPath READ coverPath CONSTANT)
  Q_PROPERTY(QString coverUrl READ coverUrl CONSTANT)
  Q_PROPERTY(QColor gradientStart READ gradientStart CONSTANT)
  Q_PROPERTY(QColor gradientEnd READ gradientEnd CONSTANT)
  Q_PROPERTY(bool liked READ liked NOTIFY likedChanged)
  Q_PROPERTY(QString likeLabel READ likeLabel NOTIFY likedChanged)
  Q_PROPERTY(bool ratingShown READ ratingShown CONSTANT)
  Q_PROPERTY(int stars READ stars NOTIFY marksChanged)
  Q_PROPERTY(bool neverPlay READ neverPlay NOTIFY marksChanged)
  Q_PROPERTY(QVariantList quickActions READ quickActions CONSTANT)
  Q_PROPERTY(QStringList quickLabels READ quickLabels CONSTANT)
  Q_PROPERTY(bool more READ more CONSTANT)
  Q_PROPERTY(QVariantList optionRows READ optionRows CONSTANT)
  Q_PROPERTY(QVariantList deleteRows READ deleteRows CONSTANT)
 public:
  SongMenuSheetState(TrackMenuFacts facts, TrackMenuOptions options, SongHeader header, SongSheetLive live,
                     SongSheetHooks hooks, QObject* parent = nullptr);

  QString title() const { return header_.title; }
  QString artist() const { return facts_.artist; }
  QString coverPath() const { return header_.coverPath; }
  QString coverUrl() const { return header_.coverUrl; }
  QColor gradientStart() const { return header_.gradientStart; }
  QColor gradientEnd() const { return header_.gradientEnd; }
  bool liked() const { return facts_.liked; }
  QString likeLabel() const;
  bool ratingShown() const { return layout_.rating; }
  // Half stars, or -1 when not rated.
  int stars() const { return facts_.stars.value_or(-1); }
  bool neverPlay() const { return facts_.neverPlay; }
  const SongMenuLayout& layout() const { return layout_; }
  QVariantList quickActions() const { return toVariant(layout_.quick); }
  QStringList quickLabels() const { return labelsOf(layout_.quick); }
  bool more() const { return layout_.more; }
  QVariantList optionRows() const { return toVariant(layout_.options); }
  QVariantList deleteRows() const { return toVariant(layout_.remove); }

  // Whether the quick actions stand in one row at this width.
  Q_INVOKABLE bool quickRowInOne(qreal width, qreal textScale = 1) const;
  Q_INVOKABLE void toggleLike();
  Q_INVOKABLE void setStars(int halfStars);
  Q_INVOKABLE void clearStars();
  // A quick action or row by its action name.
  Q_INVOKABLE void choose(const QString& action);
  // Sharing has ended: a share that went through closes the sheets.
  void shareFinished(bool done);

 signals:
  void likedChanged();
  void marksChanged();

 private:
  void readMarks();

  TrackMenuFacts facts_;
  SongMenuLayout layout_;
  SongHeader header_;
  SongSheetLive live_;
  SongSheetHooks hooks_;
  bool sharing_ = false;
};

// The edit-song sheet stacked on the song menu sheet: its note, never-play and pin rows follow
// the marks and the pins.
class EditSongSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the edit-song sheet's view")
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString coverPath READ coverPath CONSTANT)
  Q_PROPERTY(QString coverUrl READ coverUrl CONSTANT)
  Q_PROPERTY(QColor gradientStart READ gradientStart CONSTANT)
  Q_PROPERTY(QColor gradientEnd READ gradientEnd CONSTANT)
  Q_PROPERTY(QVariantList rows READ rowsList NOTIFY rowsChanged)
 public:
  EditSongSheetState(TrackMenuFacts facts, SongHeader header, SongSheetLive live, SongSheetHooks hooks,
                     QObject* parent = nullptr);

  QString title() const { return header_.title; }
  QString coverPath() const { return header_.coverPath; }
  QString coverUrl() const { return header_.coverUrl; }
  QColor gradientStart() const { return header_.gradientStart; }
  QColor gradientEnd() const { return header_.gradientEnd; }
  const SheetRows& rows() const { return rows_; }
  QVariantList rowsList() const { return toVariant(rows_); }
  Q_INVOKABLE void choose(const QString& action);

 signals:
  void rowsChanged();

 private:
  void rebuild();

  TrackMenuFacts facts_;
  SongHeader header_;
  SongSheetLive live_;
  SongSheetHooks hooks_;
  SheetRows rows_;
};

}  // namespace pylo
