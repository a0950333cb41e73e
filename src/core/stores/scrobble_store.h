#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

namespace pylo {

class Preferences;
struct StoredValueError;

// Scrobbling's stored state: "scrobbleOn", the two user names ("scrobbleUser", "lastFmUser"),
// the queue ("scrobbleQueue") and the services' cursors ("scrobbleCursors"), and the token that
// older versions kept in the preferences ("scrobbleToken"). The texts' forms belong to the
// scrobbling code.
class ScrobbleStore {
 public:
  explicit ScrobbleStore(Preferences& preferences) : prefs_(&preferences) {}

  bool enabled() const;
  QCoro::Task<> setEnabled(bool on);
  QString user() const;
  // An empty name removes it.
  QCoro::Task<> setUser(const QString& name);
  QString lastFmUser() const;
  QCoro::Task<> setLastFmUser(const QString& name);

  std::optional<QString> queueText() const;
  QString cursorsText() const;
  // Both change in memory in the same turn, so every save of the file holds a queue with the
  // cursors that go with it.
  QCoro::Task<> saveQueue(const QString& queue, const QString& cursors);
  QCoro::Task<> saveCursors(const QString& cursors);
  // An unreadable queue is set aside without telling the user; its cursors go with it.
  void quarantineQueue(const QString& rawText, const StoredValueError& error);

  std::optional<QString> olderToken() const;
  QCoro::Task<> removeOlderToken();

 private:
  Preferences* prefs_;
};

}  // namespace pylo
