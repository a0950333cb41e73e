#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "playback/output_switch.h"

namespace pylo {

class SettingsStore;

// The sound output the user picked, as stored in "audioOutputPick".
struct PickedOutput {
  QString key;
  QString name;
  QString kind;

  // None for no text, text that is not a JSON object, or an empty key.
  static std::optional<PickedOutput> fromJson(const std::optional<QString>& text);
  QString toJson() const;
  bool operator==(const PickedOutput&) const = default;
};

// Which output plays the program's sound: the outputs the switch lists (following those that
// come and go), the user's pick, kept and chosen again at start.
class OutputsController : public QObject {
  Q_OBJECT
 public:
  explicit OutputsController(SettingsStore& settings, QObject* parent = nullptr);

  // None leaves the controller without outputs: nothing to list or pick.
  void setSwitch(std::unique_ptr<OutputSwitch> outputSwitch);
  bool enabled() const { return switch_ != nullptr; }
  const QList<AudioOutput>& outputs() const { return outputs_; }
  // An answer (or a failure) has come since the last fresh refresh.
  bool listed() const { return listed_; }
  std::optional<PickedOutput> picked() const;

  // `fresh` empties the shown list first.
  void refresh(bool fresh = false);
  // None is the automatic choice.
  OutputPickResult pick(const std::optional<AudioOutput>& output);
  // The saved choice again; owed until its output is there.
  void restorePick();
  void reapply();

 signals:
  void changed();

 private:
  void outputsCameOrWent();

  SettingsStore& settings_;
  std::unique_ptr<OutputSwitch> switch_;
  QList<AudioOutput> outputs_;
  bool listed_ = false;
  bool restoreOwed_ = false;
};

}  // namespace pylo
