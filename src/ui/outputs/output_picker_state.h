#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "playback/output_switch.h"

namespace pylo {

class OutputsController;
struct PickedOutput;

// The name an output is shown by: its own, else a word for its kind.
QString outputName(const QString& kind, const QString& name);
// The settings row's value: the saved pick's name, or "Automatic".
QString playOnLabel(const std::optional<PickedOutput>& picked);
// The glyph of an output's kind.
QString outputIcon(const QString& kind);

// The output picker sheet's rows over the outputs controller: the automatic choice, the saved
// pick while its output is away, and every listed output.
class OutputPickerState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the output picker's view over the controller")
  Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
  Q_PROPERTY(bool listing READ listing NOTIFY changed)
  Q_PROPERTY(QString playOn READ playOn NOTIFY changed)

 public:
  explicit OutputPickerState(OutputsController& outputs, QObject* parent = nullptr);

  // label, subtitle, icon, selected, enabled and the row's choice ("auto", "saved" or the index).
  QVariantList rows() const;
  bool listing() const;
  QString playOn() const;

  // Fetches the list again, emptied first.
  Q_INVOKABLE void refresh();
  // Picks the row's output; gives the toast's text, empty when there is none to show.
  Q_INVOKABLE QString choose(const QString& choice);

 public slots:
  void catalogueReplaced() { emit changed(); }

 signals:
  void changed();

 private:
  OutputsController& outputs_;
};

}  // namespace pylo
