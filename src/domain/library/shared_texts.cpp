#include "domain/library/shared_texts.h"

#include "core/text/letter_case.h"

namespace pylo {

QString SharedTexts::fromUtf8(std::string_view bytes) {
  if (bytes.empty()) return QString::fromUtf8(bytes.data(), 0);
  auto it = byBytes_.find(bytes);
  if (it == byBytes_.end())
    it = byBytes_.emplace(bytes, of(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())))).first;
  return it->second;
}

QString SharedTexts::of(const QString& text) {
  if (text.isEmpty()) return text;
  auto it = byText_.constFind(text);
  if (it == byText_.cend()) it = byText_.insert(text, text);
  return *it;
}

QString SharedLowerCase::of(const QString& text) {
  // A text held by one song only is lowered on its own; a shared one once for all its songs.
  if (text.isDetached()) return standardLower(text);
  const QChar* storage = text.constData();
  auto it = byStorage_.constFind(storage);
  if (it == byStorage_.cend()) it = byStorage_.insert(storage, standardLower(text));
  return *it;
}

}  // namespace pylo
