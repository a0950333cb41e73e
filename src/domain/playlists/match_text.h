#pragma once

#include <QRegularExpression>
#include <QSet>
#include <QString>

namespace pylo::matchtext {

// Unicode white space spelled out, so that patterns never depend on how "\s" is compiled.
inline constexpr char16_t kSpace[] = uR"([\p{Z}\t\n\x{0B}\f\r\x{85}])";

QRegularExpression pattern(const QString& source);

// Lower-casing that first turns a dotted capital I into a plain i.
QString lower(const QString& text);
// Accents, quotes and joiners folded away; only letters, numbers and single spaces remain.
QString fold(const QString& lowered);
// Whether a bracketed part or a dash tail stays in a loose title; version tags found go to `tags`.
bool keepSegment(const QString& segment, QSet<QString>& tags);

// The loose title of a title lowered with `lower`, its version tags going to `tags`.
QString looseTitle(const QString& lowered, QSet<QString>& tags);
// The loose (first) artist of an artist lowered with `lower`.
QString looseArtist(const QString& lowered);

// The last path segment after "/" or "\".
QString lastSegment(const QString& path);
// The last path segment without its extension (a leading dot is no extension).
QString stem(const QString& path);

}  // namespace pylo::matchtext
