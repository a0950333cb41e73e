#include "ui/actions/tag_edit_rules.h"

#include <QRegularExpression>
#include <QVariantMap>

#include "domain/library/tag_text.h"
#include "l10n/messages.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// The song's text when it is not blank, else the stored one.
QString eitherText(const QString& own, const QString& stored) { return own.trimmed().isEmpty() ? stored : own; }

QString storedNumber(const std::optional<int>& number, const QString& text) {
  return number ? QString::number(*number) : text;
}

std::optional<int> decimalOf(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// The typed text when it differs from the initial one, both trimmed.
std::optional<QString> whenChanged(const EditField& field, const QString& text) {
  return text.trimmed() == field.initial.trimmed() ? std::nullopt : std::optional<QString>(text);
}

}  // namespace

EditForm songEditForm(const Track& track, const std::optional<StoredTags>& stored, const FieldSupport& supported) {
  const L& l = L::of();
  const StoredTags none;
  const StoredTags& file = stored ? *stored : none;
  EditForm form{l.menuEditInfo(), {}, {}};
  const auto add = [&](TagField tag, QString label, QString initial, Capitals capitals, bool numeric = false) {
    if (!supported(track, tag)) return;
    form.fields.append(EditField{std::move(label), std::move(initial), numeric, {}, numeric ? Capitals::none : capitals,
                                 false, tag});
  };
  add(TagField::title, l.commonTitle(), track.title, Capitals::sentences);
  add(TagField::artist, l.searchArtist(), track.artist, Capitals::words);
  add(TagField::albumArtist, l.taAlbumArtist(), eitherText(track.albumArtist, file.albumArtist), Capitals::words);
  add(TagField::composer, l.taComposer(), eitherText(track.composer, file.composer), Capitals::words);
  add(TagField::album, l.libAlbum(), track.album, Capitals::words);
  add(TagField::year, l.libYear(),
      track.year && *track.year >= 1 ? QString::number(*track.year) : storedNumber(file.year, file.yearText),
      Capitals::none, true);
  add(TagField::trackNumber, l.taTrackNumber(),
      track.trackNumber ? QString::number(*track.trackNumber) : storedNumber(file.trackNumber, file.trackText),
      Capitals::none, true);
  add(TagField::genre, l.poGenre(), eitherText(track.genre, file.genre), Capitals::words);
  add(TagField::language, l.settingsLanguage(), eitherText(track.language, file.language), Capitals::none);
  if (!form.fields.isEmpty() && form.fields.last().tag == TagField::language) {
    form.fields.last().hint = l.taLanguageHint();
    form.fields.last().languageMenu = true;
  }
  return form;
}

EditForm bulkEditForm(int songs) {
  const L& l = L::of();
  EditField artist{l.searchArtist(), {}, false, {}, Capitals::words, false, std::nullopt};
  EditField album{l.libAlbum(), {}, false, {}, Capitals::words, false, std::nullopt};
  return EditForm{l.icuEditSongs(songs), l.taEmptyUnchanged(), {artist, album}};
}

TagEdit songTagEdit(const QList<EditField>& fields, const QStringList& texts) {
  TagEdit edit;
  for (qsizetype i = 0; i < fields.size() && i < texts.size(); ++i) {
    const EditField& field = fields.at(i);
    const QString& text = texts.at(i);
    if (!field.tag) continue;
    switch (*field.tag) {
      case TagField::title: edit.title = text; break;
      case TagField::album: edit.album = text; break;
      case TagField::year: edit.year = decimalOf(text); break;
      case TagField::trackNumber: edit.trackNumber = decimalOf(text); break;
      case TagField::artist: edit.artist = whenChanged(field, text); break;
      case TagField::albumArtist: edit.albumArtist = whenChanged(field, text); break;
      case TagField::composer: edit.composer = whenChanged(field, text); break;
      case TagField::genre: edit.genre = whenChanged(field, text); break;
      case TagField::language: edit.language = languageCode(whenChanged(field, text)); break;
    }
  }
  return edit;
}

std::optional<TagEdit> bulkTagEdit(const QStringList& texts) {
  const QString artist = texts.value(0).trimmed();
  const QString album = texts.value(1).trimmed();
  if (artist.isEmpty() && album.isEmpty()) return std::nullopt;
  TagEdit edit;
  if (!artist.isEmpty()) edit.artist = artist;
  if (!album.isEmpty()) edit.album = album;
  return edit;
}

std::optional<QString> languageCode(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  static const QRegularExpression threeLetters(u"^[A-Za-z]{3}$"_s);
  const QString trimmed = text->trimmed();
  return threeLetters.match(trimmed).hasMatch() ? trimmed.toLower() : trimmed;
}

QString artworkMimeOf(const QByteArray& bytes) {
  static const QByteArray png("\x89PNG", 4);
  return bytes.size() > 4 && bytes.startsWith(png) ? u"image/png"_s : u"image/jpeg"_s;
}

QVariantList tagLanguageMenu() {
  QVariantList entries;
  for (const TagLanguage& language : tagLanguages())
    entries.append(QVariantMap{{u"code"_s, language.code}, {u"label"_s, language.nativeName + u"  ·  "_s + language.code}});
  return entries;
}

}  // namespace pylo
