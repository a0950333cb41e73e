#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace pylo {

// The cover of the now-playing page that a sideways drag turns to the previous or next song.
// The view animates `offset` towards `target` after `release` and reports the end with
// `arrived`; a cover that left asks for the song change and stands pinned in the middle
// until the player has switched (or the view's short timer calls `clearPin`).
class SwipeArtState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY geometryChanged)
  Q_PROPERTY(qreal span READ span WRITE setSpan NOTIFY geometryChanged)
  Q_PROPERTY(QVariantMap art READ art WRITE setArt NOTIFY shownChanged)
  Q_PROPERTY(QVariantMap previousArt READ previousArt WRITE setPreviousArt NOTIFY neighboursChanged)
  Q_PROPERTY(QVariantMap nextArt READ nextArt WRITE setNextArt NOTIFY neighboursChanged)
  Q_PROPERTY(QVariantMap shownArt READ shownArt NOTIFY shownChanged)
  Q_PROPERTY(qreal offset READ offset WRITE setOffset NOTIFY offsetChanged)
  // |offset| / span within 0..1: how far the neighbours have come in.
  Q_PROPERTY(qreal travel READ travel NOTIFY offsetChanged)
  Q_PROPERTY(qreal target READ target NOTIFY targetChanged)
  // The settle is a leave (the song changes at its end) rather than a spring back.
  Q_PROPERTY(bool leaving READ leaving NOTIFY targetChanged)

 public:
  enum class Choice { stay, previous, next };

  explicit SwipeArtState(QObject* parent = nullptr);

  qreal size() const { return size_; }
  void setSize(qreal size);
  qreal span() const { return span_; }
  void setSpan(qreal span);
  QVariantMap art() const { return art_; }
  void setArt(const QVariantMap& art);
  QVariantMap previousArt() const { return previous_; }
  void setPreviousArt(const QVariantMap& art);
  QVariantMap nextArt() const { return next_; }
  void setNextArt(const QVariantMap& art);
  QVariantMap shownArt() const { return pin_.isEmpty() ? art_ : pin_; }
  qreal offset() const { return offset_; }
  void setOffset(qreal offset);
  qreal travel() const;
  qreal target() const { return target_; }
  bool leaving() const { return choice_ != Choice::stay; }
  Choice choice() const { return choice_; }

  // A drag began: whatever settle ran stops where it is (the view stops its animation).
  Q_INVOKABLE void grab();
  Q_INVOKABLE void drag(qreal dx);
  // The drag ended with this horizontal speed in px/s; sets the target the view runs to.
  Q_INVOKABLE void release(qreal velocity);
  // The settle reached its target.
  Q_INVOKABLE void arrived();
  Q_INVOKABLE void clearPin();

 signals:
  void geometryChanged();
  void shownChanged();
  void neighboursChanged();
  void offsetChanged();
  void targetChanged();
  // The cover left: play the song it turned to.
  void skipPrevious();
  void skipNext();
  // A settle began; `leaving` tells which kind.
  void settle();

 private:
  static bool present(const QVariantMap& art) { return art.value(QStringLiteral("hasTrack")).toBool(); }
  static QString idOf(const QVariantMap& art) { return art.value(QStringLiteral("trackId")).toString(); }

  qreal size_ = 0;
  qreal span_ = 0;
  QVariantMap art_;
  QVariantMap previous_;
  QVariantMap next_;
  QVariantMap pin_;
  QString pinnedFor_;
  qreal offset_ = 0;
  qreal target_ = 0;
  Choice choice_ = Choice::stay;
};

}  // namespace pylo
