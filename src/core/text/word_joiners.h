#pragma once

#include <QString>
#include <QStringView>

namespace pylo {

// U+2060 WORD JOINER: Korean texts carry it between the letters of a word so that lines
// break only between words. It is display-only and is removed wherever text becomes data.
inline constexpr char16_t wordJoiner = u'\u2060';

QString withoutWordJoiners(const QString& text);

// Inserts word joiners into a Korean text that did not come from the catalogue, by the
// same rule the catalogue's Korean texts follow. Texts without Hangul come back unchanged.
QString joinKoreanWords(const QString& text);

}  // namespace pylo
