#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace pylo {

// A sound output: the key the switch knows it by, its name (may be empty) and its kind
// ("bluetooth", "wired" or "output").
struct AudioOutput {
  QString key;
  QString name;
  QString kind;

  bool operator==(const AudioOutput&) const = default;
};

enum class OutputPickResult { ok, absent, failed };

// Where the program's sound goes: the machine's outputs and the choice among them.
class OutputSwitch {
 public:
  virtual ~OutputSwitch() = default;
  // None when the outputs cannot be listed.
  virtual std::optional<QList<AudioOutput>> list() = 0;
  // None hands the choice back to the system. `keep`: the saved choice again at start.
  virtual OutputPickResult select(const std::optional<QString>& key, bool keep) = 0;
  // Applies the choice to a player made since.
  virtual bool reapply() = 0;

  // Told when an output comes or goes; set by the one who listens.
  std::function<void()> outputsChanged;
};

}  // namespace pylo
