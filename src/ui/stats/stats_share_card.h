#pragma once

#include <QMetaType>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "core/util/ordered_map.h"
#include "domain/listening/listening_stats.h"
#include "ui/kit/failure_report.h"

class QQuickItem;

namespace pylo {

// What the statistics card shows of one period's count.
struct StatsCardFacts {
  qint64 listenedMs = 0;
  std::optional<QString> topArtist;
  std::optional<QString> topSong;  // the first ranked song's title
  int sessions = 0;
  int currentStreak = 0;
  bool filtered = false;
  OrderedMap<qint64> bySource;  // source key to milliseconds, in the order first met
};

StatsCardFacts statsCardFactsOf(const ListeningStats& stats);

inline constexpr int kCardBadges = 5;

// The card's source badges: the sources with listening that are among the chosen statistics
// sources, in their order, at most five.
QStringList cardBadges(const OrderedMap<qint64>& bySource, const QStringList& chosen);

// What the card's sheet needs from outside.
struct StatsCardInputs {
  StatsCardFacts facts;
  QString periodTitle;
  std::function<bool()> icons;                // "statsCardIcons"
  std::function<void(bool)> setIcons;
  std::function<QStringList()> chosenSources;  // "statsSources"
  // Draws the card and shares it with the text.
  std::function<QCoro::Task<Expected<void, Failure>>(QPointer<QQuickItem> card, QString text)> exportCard;
  std::function<void(const Failure& failure, std::function<void()> retry)> failed;
};

// The statistics card's sheet: the card's lines, the icons switch and the share, which runs
// once at a time and stops once the sheet has closed. The card itself looks the same for
// everyone: its colours are fixed (ShareCardPaint).
class StatsShareCardState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the statistics card's sheet")
  Q_PROPERTY(QString titleLine READ titleLine NOTIFY textsChanged)
  Q_PROPERTY(QString time READ time NOTIFY textsChanged)
  Q_PROPERTY(QString timeSub READ timeSub NOTIFY textsChanged)
  Q_PROPERTY(QVariantList rows READ rows NOTIFY textsChanged)
  Q_PROPERTY(bool icons READ icons NOTIFY iconsChanged)
  Q_PROPERTY(QStringList badges READ badges NOTIFY iconsChanged)
  Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
  Q_PROPERTY(QString shareLabel READ shareLabel NOTIFY exportingChanged)

 public:
  explicit StatsShareCardState(StatsCardInputs inputs, QObject* parent = nullptr);

  // "This week", then " · Filtered" for a count limited to some sources.
  QString titleLine() const { return titleLine_; }
  QString time() const { return time_; }
  QString timeSub() const { return timeSub_; }
  // {label, value}: top artist and top song when there are, sessions, streak.
  QVariantList rows() const { return rows_; }
  bool icons() const { return icons_; }
  // Empty while the icons are off.
  QStringList badges() const { return icons_ ? badges_ : QStringList(); }
  bool exporting() const { return exporting_; }
  QString shareLabel() const;
  // "Today — Pylo".
  QString shareText() const;

  Q_INVOKABLE void toggleIcons();
  // Ignored while an export runs or after the sheet has closed.
  Q_INVOKABLE void share(QQuickItem* card);
  Q_INVOKABLE void closed() { closed_ = true; }
  // The settings moved: the switch and the badges follow.
  void settingsChanged();
  void catalogueReplaced();

 signals:
  void textsChanged();
  void iconsChanged();
  void exportingChanged();

 private:
  QCoro::Task<> runShare(QPointer<QQuickItem> card);
  void setExporting(bool on);
  void word();

  StatsCardInputs inputs_;
  QString titleLine_, time_, timeSub_;
  QVariantList rows_;
  bool icons_ = true;
  QStringList badges_;
  bool exporting_ = false;
  bool closed_ = false;
};

}  // namespace pylo

Q_DECLARE_METATYPE(pylo::StatsCardFacts)
