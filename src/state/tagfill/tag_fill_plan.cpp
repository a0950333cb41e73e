#include "state/tagfill/tag_fill_plan.h"

#include <QRegularExpression>

#include "domain/library/tag_agreement.h"
#include "domain/library/tag_text.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QString genreKey(const QString& text) {
  static const QRegularExpression marks(u"[\\s\\-_.]+"_s);
  return text.toLower().remove(marks);
}

bool bracketedTail(const QString& text) {
  static const QRegularExpression tail(u"\\s*[(\\[][^)\\]]*[)\\]]\\s*$"_s);
  return tail.match(text).hasMatch();
}

}  // namespace

QList<TagChange> TagFillPlan::accepted() const {
  QList<TagChange> out;
  for (const TagChange& change : changes) {
    if (change.accepted && change.supported) out << change;
  }
  return out;
}

QString TagFillPlan::current(const Track& track, TagField field, const QMap<TagField, QString>& unread) {
  const QString value = currentValue(track, field).trimmed();
  return value.isEmpty() ? unread.value(field).trimmed() : value;
}

bool TagFillPlan::onlyAddsQualifier(const QString& current, const QString& suggested) {
  if (current.isEmpty()) return false;
  const QString a = TagText::normalize(current);
  const QString b = TagText::normalize(suggested);
  if (a.isEmpty() || !b.startsWith(a)) return false;
  if (a.size() < b.size()) return true;
  return bracketedTail(suggested) && !bracketedTail(current);
}

bool TagFillPlan::genreListed(const QString& current, const QString& suggested) {
  static const QRegularExpression separators(u"[;/|,\\x{0}]"_s);
  const QString key = genreKey(suggested);
  if (key.isEmpty()) return false;
  for (const QString& part : current.split(separators)) {
    if (genreKey(part) == key) return true;
  }
  return false;
}

std::optional<TagFillPlan> TagFillPlan::from(TrackPtr track, const TagSuggestion& suggestion, bool onlyEmpty,
                                             const QMap<TagField, QString>& unread) {
  TagFillPlan plan{track, {}, suggestion.score, suggestion.bySound};
  for (TagField field : allTagFields) {
    const QString suggested = suggestion.valueFor(field).value_or(QString()).trimmed();
    if (suggested.isEmpty()) continue;
    const QString now = current(*track, field, unread);
    if (now == suggested) continue;
    if (field == TagField::title && onlyAddsQualifier(now, suggested)) continue;
    if (field == TagField::genre && genreListed(now, suggested)) continue;
    if (field == TagField::language && tagLanguageAgrees(now, suggested)) continue;
    const bool supported = MediaOps::fieldSupported(*track, field);
    plan.changes << TagChange{field, now, suggested, supported && (now.isEmpty() || !onlyEmpty), supported};
  }
  if (plan.changes.isEmpty()) return std::nullopt;
  return plan;
}

QString tagFieldName(TagField field) {
  switch (field) {
    case TagField::title: return u"title"_s;
    case TagField::artist: return u"artist"_s;
    case TagField::albumArtist: return u"albumArtist"_s;
    case TagField::album: return u"album"_s;
    case TagField::composer: return u"composer"_s;
    case TagField::year: return u"year"_s;
    case TagField::trackNumber: return u"trackNumber"_s;
    case TagField::genre: return u"genre"_s;
    case TagField::language: return u"language"_s;
  }
  return {};
}

}  // namespace pylo
