#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/text/dates.h"
#include "domain/library/media_source.h"
#include "ui/details/details_cards.h"

namespace pylo {

// What the details page reads of the rest of the program, filled by its view.
struct DetailsInputs {
  std::function<TrackPtr(const QString& id)> trackFor;
  std::function<QStringList(const QString& id)> tagsOf;
  std::function<std::optional<int>(const QString& id)> starsFor;
  std::function<QString(const QString& id)> noteFor;
  std::function<bool(const Track& track)> liked;
  std::function<qint64(const QString& id)> playsOf;
  std::function<listen_queries::SongListening(const QString& id)> heardOf;
  std::function<TrackActionSet(const Track& track)> actionsFor;
  // The song's file path; none when its address is not a local file.
  std::function<QCoro::Task<std::optional<QString>>(TrackPtr track)> pathOf;
  std::function<UiLocale()> locale;
  std::function<void(const QString& text)> copyText;
  std::function<void(const QString& message)> toast;
};

// The song details page of one song: a snapshot of what is known of it, read when the song is
// set and again once its file's facts are in. The facts (path, size, then bit rate and sample
// rate from a worker that gives up after 15 s) fail silently: their rows stay out.
class DetailsScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the details page's view")
  Q_PROPERTY(QString trackId READ trackId WRITE setTrackId NOTIFY trackChanged)
  Q_PROPERTY(bool found READ found NOTIFY trackChanged)
  Q_PROPERTY(QString title READ title NOTIFY detailsChanged)
  Q_PROPERTY(QString artist READ artist NOTIFY detailsChanged)
  Q_PROPERTY(QString coverPath READ coverPath NOTIFY detailsChanged)
  Q_PROPERTY(QString coverUrl READ coverUrl NOTIFY detailsChanged)
  Q_PROPERTY(QColor gradientStart READ gradientStart NOTIFY detailsChanged)
  Q_PROPERTY(QColor gradientEnd READ gradientEnd NOTIFY detailsChanged)
  Q_PROPERTY(QString badgeKey READ badgeKey NOTIFY detailsChanged)
  Q_PROPERTY(bool badgeShown READ badgeShown NOTIFY detailsChanged)
  Q_PROPERTY(bool canCopy READ canCopy NOTIFY detailsChanged)
  Q_PROPERTY(bool canShare READ canShare NOTIFY detailsChanged)
  Q_PROPERTY(bool loaded READ loaded NOTIFY detailsChanged)
  // [{titleKey, title, rows: [{labelKey, label, value, highlight}]}], in the page's order.
  Q_PROPERTY(QVariantList cards READ cardList NOTIFY detailsChanged)
  Q_PROPERTY(QString note READ note NOTIFY detailsChanged)

 public:
  explicit DetailsScreenState(DetailsInputs inputs, QObject* parent = nullptr);

  QString trackId() const { return trackId_; }
  // A new song is read at once and its file's facts loaded.
  void setTrackId(const QString& id);

  bool found() const { return track_ != nullptr; }
  QString title() const;
  QString artist() const;
  QString coverPath() const;
  QString coverUrl() const;
  QColor gradientStart() const;
  QColor gradientEnd() const;
  QString badgeKey() const;
  bool badgeShown() const;
  bool canCopy() const { return facts_.path.has_value(); }
  bool canShare() const { return canShare_; }
  bool loaded() const { return loaded_; }
  QVariantList cardList() const;
  QString note() const { return marks_.note; }

  const QList<DetailsCard>& cards() const { return cards_; }
  const SongFileFacts& fileFacts() const { return facts_; }
  // The rows of the card with this title key; empty when there is no such card.
  QList<DetailsRow> rowsOf(const QString& titleKey) const;

  // {stacked, labelWidth} of a card's rows on a screen `screenWidth` px wide.
  Q_INVOKABLE QVariantMap labelLayout(int card, double screenWidth, double textScale, bool rightToLeft) const;
  // The file path to the clipboard, then a toast saying so.
  Q_INVOKABLE void copyPath();

  // The language changed: every text is read again.
  void catalogueReplaced();

 signals:
  void trackChanged();
  void detailsChanged();

 private:
  static QCoro::Task<> loadFacts(QPointer<DetailsScreenState> self, TrackPtr track, int generation);
  bool current(int generation) const { return generation == generation_; }
  void finishLoad(int generation);
  // Reads the marks and builds the cards again.
  void rebuild();

  DetailsInputs inputs_;
  QString trackId_;
  TrackPtr track_;
  SongMarks marks_;
  SongPlays plays_;
  SongFileFacts facts_;
  bool canShare_ = false;
  bool loaded_ = false;
  QList<DetailsCard> cards_;
  // Counts the songs set, so that facts of an earlier song are dropped.
  int generation_ = 0;
};

}  // namespace pylo
