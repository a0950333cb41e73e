#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace pylo {

// The lines chosen for a lyric card: up to four, kept in song order; blank lines cannot be
// chosen. Lives while its sheet is open.
class LyricCardChoice : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QStringList lines READ lines WRITE setLines NOTIFY linesChanged)
  Q_PROPERTY(QString countText READ countText NOTIFY choiceChanged)
  Q_PROPERTY(bool anyChosen READ anyChosen NOTIFY choiceChanged)
  Q_PROPERTY(QStringList chosenTexts READ chosenTexts NOTIFY choiceChanged)
 public:
  static constexpr int mostLines = 4;

  explicit LyricCardChoice(QObject* parent = nullptr);

  QStringList lines() const { return lines_; }
  void setLines(const QStringList& lines);
  QString countText() const;
  bool anyChosen() const { return !chosen_.isEmpty(); }
  // The chosen lines, trimmed, in the order they stand in the song.
  QStringList chosenTexts() const;

  Q_INVOKABLE bool chosen(int index) const { return chosen_.contains(index); }
  Q_INVOKABLE bool choosable(int index) const;
  Q_INVOKABLE void toggle(int index);

 signals:
  void linesChanged();
  void choiceChanged();

 private:
  QStringList lines_;
  QSet<int> chosen_;
};

}  // namespace pylo
