#pragma once

#include <QString>
#include <chrono>

#include "data/media/media_ops.h"

namespace pylo {

class L;

// A field's label in the catalogue's language.
QString tagFieldLabel(const L& l, TagField field);
// The label as it stands inside a sentence: lower-cased, German nouns keep their capital.
QString tagFieldInSentence(const L& l, TagField field);
// "about a minute", "about 5 minutes", "about 1.7 hours", "over 10 hours".
QString estimateWords(const L& l, std::chrono::milliseconds duration);

}  // namespace pylo
