#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

#include "data/library/stored_tags.h"
#include "data/media/media_ops.h"
#include "domain/library/track.h"

namespace pylo {

// How a text field capitalises while the user types.
enum class Capitals { sentences, words, none };

// One field of the edit sheet.
struct EditField {
  QString label;
  QString initial;
  bool numeric = false;  // digits only
  QString hint;
  Capitals capitals = Capitals::sentences;
  bool languageMenu = false;
  // The tag a field of the one-song sheet stands for.
  std::optional<TagField> tag;
};

// What the edit sheet shows: a title, a subtitle (empty: none) and its fields in order.
struct EditForm {
  QString title;
  QString subtitle;
  QList<EditField> fields;
};

// Whether a song's file can hold a tag field.
using FieldSupport = std::function<bool(const Track&, TagField)>;

// The one-song sheet: the song's own values first, the file's stored tags where the song has
// none; album artist and language only where the file holds them.
EditForm songEditForm(const Track& track, const std::optional<StoredTags>& stored, const FieldSupport& supported);
// The many-songs sheet: an empty artist and album.
EditForm bulkEditForm(int songs);

// What the one-song sheet writes from its texts (in field order, untrimmed): title, album,
// year and track number always, the other fields only when their text changed. Numbers that
// do not read as decimals are absent; the file service leaves absent and blank fields alone.
TagEdit songTagEdit(const QList<EditField>& fields, const QStringList& texts);
// What the many-songs sheet writes: the non-empty trimmed artist and album; none when both
// are empty.
std::optional<TagEdit> bulkTagEdit(const QStringList& texts);

// A typed language: trimmed, and three ASCII letters lower-cased; other texts as typed.
std::optional<QString> languageCode(const std::optional<QString>& text);

// "image/png" for bytes with the PNG signature, else "image/jpeg".
QString artworkMimeOf(const QByteArray& bytes);

// The language menu's entries {code, label} in the tag languages' order, each labelled
// with the native name, a spaced middle dot and the code.
QVariantList tagLanguageMenu();

}  // namespace pylo
