#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "domain/library/pin.h"

namespace pylo {

class Preferences;

// The items pinned to the top of the home screen, in display order, at most 24; kept under
// "homePins" and saved at every change.
class PinsController : public QObject {
  Q_OBJECT
 public:
  static constexpr int kMaxPins = 24;

  explicit PinsController(Preferences& preferences, QObject* parent = nullptr);

  const QList<Pin>& pins() const { return pins_; }
  bool isPinned(PinKind kind, const QString& id) const { return indexOf(kind, id) >= 0; }
  int indexOf(PinKind kind, const QString& id) const;
  // True when the item is pinned now. A new pin goes last; past 24 the oldest go.
  bool toggle(PinKind kind, const QString& id);
  // Puts an unpinned item back at a place (undo of an unpin); past 24 the last go.
  void pinAt(int index, PinKind kind, const QString& id);
  // The track ids of the song pins, in order.
  QStringList songIds() const;

 signals:
  void changed();

 private:
  void save();

  Preferences& prefs_;
  QList<Pin> pins_;
};

}  // namespace pylo
