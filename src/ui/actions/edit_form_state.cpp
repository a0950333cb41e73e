#include "ui/actions/edit_form_state.h"

#include <QPointer>
#include <QVariantMap>

#include "ui/kit/text_prompt_state.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QString capitalsName(Capitals capitals) {
  switch (capitals) {
    case Capitals::sentences: return u"sentences"_s;
    case Capitals::words: return u"words"_s;
    case Capitals::none: return u"none"_s;
  }
  return u"none"_s;
}

int inputHintsOf(const EditField& field) {
  QVariantMap keyboard{{u"capitalization"_s, capitalsName(field.capitals)}};
  if (field.numeric) keyboard.insert(u"keyboard"_s, u"number"_s);
  Qt::InputMethodHints hints = promptInputHints(keyboard);
  if (field.numeric) hints |= Qt::ImhDigitsOnly;
  return int(hints);
}

}  // namespace

EditFormState::EditFormState(EditForm form, QObject* parent) : QObject(parent), form_(std::move(form)) {
  for (const EditField& field : form_.fields) texts_.append(field.initial);
}

QVariantList EditFormState::fieldsForView() const {
  QVariantList fields;
  for (const EditField& field : form_.fields)
    fields.append(QVariantMap{{u"label"_s, field.label},
                              {u"hint"_s, field.hint},
                              {u"numeric"_s, field.numeric},
                              {u"languageMenu"_s, field.languageMenu},
                              {u"inputHints"_s, inputHintsOf(field)}});
  return fields;
}

void EditFormState::setText(int index, const QString& text) {
  if (index < 0 || index >= texts_.size() || texts_.at(index) == text) return;
  texts_[index] = text;
  emit textsChanged();
  bool differs = false;
  for (qsizetype i = 0; i < texts_.size() && !differs; ++i) differs = texts_.at(i) != form_.fields.at(i).initial;
  if (differs == changed_) return;
  changed_ = differs;
  emit changedChanged();
}

void EditFormState::save() { finish(texts_); }

void EditFormState::leave() {
  if (!changed_) {
    finish(std::nullopt);
    return;
  }
  askThenLeave();
}

bool EditFormState::mayLeave() {
  if (!changed_ || done_) return true;
  askThenLeave();
  return false;
}

void EditFormState::askThenLeave() {
  if (asking_ || done_) return;
  if (!askDiscard) {
    finish(std::nullopt);
    return;
  }
  asking_ = true;
  QPointer<EditFormState> self(this);
  askDiscard([self](bool discard) {
    if (!self) return;
    self->asking_ = false;
    if (discard) self->finish(std::nullopt);
  });
}

void EditFormState::finish(std::optional<QStringList> texts) {
  if (done_) return;
  done_ = true;
  if (finished) finished(std::move(texts));
}

}  // namespace pylo
