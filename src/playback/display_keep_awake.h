#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/expected.h"

namespace pylo {

// The desktop's hold that keeps the display from dimming or blanking.
class DisplayHold {
 public:
  virtual ~DisplayHold() = default;
  // The cookie of a new hold, or why the desktop gave none.
  virtual QCoro::Task<Expected<quint32, QString>> inhibit() = 0;
  virtual QCoro::Task<Expected<void, QString>> release(quint32 cookie) = 0;
};

// Keeps the display awake on request, through one hold at most: requests are not counted, so
// asking twice to keep it on and once to let go releases it. Requests run one at a time in
// call order; the keeper outlives its requests.
class DisplayKeepAwake {
 public:
  explicit DisplayKeepAwake(DisplayHold& hold);

  // The failure's text when the desktop refused; the caller logs it and carries on.
  QCoro::Task<Expected<void, QString>> keepDisplayOn(bool on);
  bool held() const { return cookie_.has_value(); }

 private:
  QCoro::Task<Expected<void, QString>> acquire();
  QCoro::Task<Expected<void, QString>> letGo();

  DisplayHold& hold_;
  std::optional<quint32> cookie_;
  Done tail_;
};

}  // namespace pylo
