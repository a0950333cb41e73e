#include "ui/lyrics/lyric_card_choice.h"

#include <algorithm>

namespace pylo {

LyricCardChoice::LyricCardChoice(QObject* parent) : QObject(parent) {}

void LyricCardChoice::setLines(const QStringList& lines) {
  if (lines == lines_) return;
  lines_ = lines;
  chosen_.clear();
  emit linesChanged();
  emit choiceChanged();
}

QString LyricCardChoice::countText() const {
  return QString::number(chosen_.size()) + u'/' + QString::number(mostLines);
}

bool LyricCardChoice::choosable(int index) const {
  return index >= 0 && index < lines_.size() && !lines_[index].trimmed().isEmpty();
}

void LyricCardChoice::toggle(int index) {
  if (!choosable(index)) return;
  if (chosen_.remove(index)) {
    emit choiceChanged();
    return;
  }
  if (chosen_.size() >= mostLines) return;
  chosen_.insert(index);
  emit choiceChanged();
}

QStringList LyricCardChoice::chosenTexts() const {
  QList<int> order(chosen_.begin(), chosen_.end());
  std::sort(order.begin(), order.end());
  QStringList texts;
  for (int index : order) texts.append(lines_[index].trimmed());
  return texts;
}

}  // namespace pylo
