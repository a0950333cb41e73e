#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include "ui/actions/tag_edit_rules.h"

namespace pylo {

// The edit sheet's texts, one per field, and whether any differs from its initial text
// (compared exactly, untrimmed). Save hands every text over as typed; leaving after a change
// asks the discard question first. UI thread only.
class EditFormState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the edit actions")
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
  // {label, hint, numeric, languageMenu, inputHints} per field, in order.
  Q_PROPERTY(QVariantList fields READ fieldsForView CONSTANT)
  Q_PROPERTY(QStringList texts READ texts NOTIFY textsChanged)
  Q_PROPERTY(bool changed READ changed NOTIFY changedChanged)
  // The language menu's entries {code, label}.
  Q_PROPERTY(QVariantList languages READ languages CONSTANT)

 public:
  explicit EditFormState(EditForm form, QObject* parent = nullptr);

  // Closes the sheet: with the texts on save, with none when left.
  std::function<void(std::optional<QStringList>)> finished;
  // Asks whether the changes may go; the answer is true for yes.
  std::function<void(std::function<void(bool)>)> askDiscard;

  const EditForm& form() const { return form_; }
  QString title() const { return form_.title; }
  QString subtitle() const { return form_.subtitle; }
  QVariantList fieldsForView() const;
  QStringList texts() const { return texts_; }
  bool changed() const { return changed_; }
  static QVariantList languages() { return tagLanguageMenu(); }

  Q_INVOKABLE void setText(int index, const QString& text);
  // A language picked from the menu replaces the field's text with its code.
  Q_INVOKABLE void chooseLanguage(int index, const QString& code) { setText(index, code); }
  Q_INVOKABLE void save();
  // Cancel, the back action and a close request.
  Q_INVOKABLE void leave();
  // A close the sheet did not start: true when it may close at once; otherwise the question
  // is asked and the sheet closes itself on a yes.
  bool mayLeave();

 signals:
  void textsChanged();
  void changedChanged();

 private:
  void finish(std::optional<QStringList> texts);
  void askThenLeave();

  EditForm form_;
  QStringList texts_;
  bool changed_ = false;
  bool asking_ = false;
  bool done_ = false;
};

}  // namespace pylo
