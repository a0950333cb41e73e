#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace pylo {

class PodcastsController;

struct ChaptersSheetInputs {
  std::function<qint64()> positionMs;
  std::function<void(qint64 ms)> seek;
};

// The chapters of the episode playing, the one at the position when the sheet opened marked;
// a pick seeks to its start.
class ChaptersSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the chapters sheet's view")
  // {start, time, title, image, current}
  Q_PROPERTY(QVariantList chapters READ chapters NOTIFY changed)
 public:
  ChaptersSheetState(PodcastsController& podcasts, QString reference, ChaptersSheetInputs inputs,
                     QObject* parent = nullptr);

  QVariantList chapters() const;
  Q_INVOKABLE void pick(int index);

 signals:
  void changed();

 private:
  PodcastsController* podcasts_;
  QString reference_;
  ChaptersSheetInputs inputs_;
  qint64 openedAt_ = 0;
};

}  // namespace pylo
