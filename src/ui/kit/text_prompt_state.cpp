#include "ui/kit/text_prompt_state.h"

#include <QClipboard>
#include <QGuiApplication>

namespace pylo {

Qt::InputMethodHints promptInputHints(const QVariantMap& options) {
  Qt::InputMethodHints hints = Qt::ImhNone;
  const QString keyboard = options.value(QStringLiteral("keyboard")).toString();
  if (keyboard == QLatin1String("url")) hints |= Qt::ImhUrlCharactersOnly;
  else if (keyboard == QLatin1String("email")) hints |= Qt::ImhEmailCharactersOnly;
  else if (keyboard == QLatin1String("number")) hints |= Qt::ImhFormattedNumbersOnly;
  const bool autocorrect = options.value(QStringLiteral("autocorrect"), true).toBool();
  const bool suggestions = options.value(QStringLiteral("enableSuggestions"), true).toBool();
  if (!autocorrect || !suggestions) hints |= Qt::ImhNoPredictiveText;
  const QString capitals = options.value(QStringLiteral("capitalization"), QStringLiteral("sentences")).toString();
  if (capitals == QLatin1String("none")) hints |= Qt::ImhNoAutoUppercase;
  else if (capitals == QLatin1String("characters")) hints |= Qt::ImhUppercaseOnly;
  return hints;
}

QString applyHandleRules(const QString& text) {
  QString kept;
  for (const QChar c : text.toLower()) {
    if (kept.size() == 20) break;
    if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_') kept.append(c);
  }
  return kept;
}

TextPromptState::TextPromptState(QObject* parent) : QObject(parent) {}

template <typename Change>
void TextPromptState::change(Change apply) {
  const bool mode = pasteMode();
  const bool enabled = confirmEnabled();
  apply();
  if (mode != pasteMode() || enabled != confirmEnabled()) emit modeChanged();
}

void TextPromptState::setText(const QString& text) {
  if (text == text_) return;
  change([&] { text_ = text; });
  emit textChanged();
}

void TextPromptState::setPaste(bool on) {
  if (on == paste_) return;
  change([&] { paste_ = on; });
  emit pasteChanged();
}

bool TextPromptState::submit() {
  const QString result = trimmed();
  if (result.isEmpty()) return false;
  emit submitted(result);
  return true;
}

void TextPromptState::confirm() {
  if (pasteMode()) {
    pasteFromClipboard();
  } else {
    submit();
  }
}

bool TextPromptState::pasteFromClipboard() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard && pasteText(clipboard->text());
}

bool TextPromptState::pasteText(const QString& clipboard) {
  const QString text = clipboard.trimmed();
  if (text.isEmpty()) return false;
  setText(text);
  emit pasted();
  return true;
}

void CreatePlaylistState::setName(const QString& name) {
  if (name == name_) return;
  name_ = name;
  emit nameChanged();
}

void CreatePlaylistState::setSignedIn(bool on) {
  if (on == signedIn_) return;
  signedIn_ = on;
  emit signedInChanged();
}

void CreatePlaylistState::setPublic(bool on) {
  if (on == public_) return;
  public_ = on;
  emit publicChanged();
}

bool CreatePlaylistState::create() {
  const QString trimmed = name_.trimmed();
  if (trimmed.isEmpty()) return false;
  emit created(trimmed, signedIn_ && public_);
  return true;
}

}  // namespace pylo
