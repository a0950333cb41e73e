#pragma once

#include <unicode/unistr.h>

#include <QString>
#include <QStringView>

namespace pylo::icutext {

// QString and ICU both hold UTF-16; these copy without conversion.
inline icu::UnicodeString toIcu(QStringView text) {
  return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

inline QString fromIcu(const icu::UnicodeString& text) {
  return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

}  // namespace pylo::icutext
