#include "ui/playlists/smart_words.h"

#include "core/text/letter_case.h"
#include "l10n/catalogue.h"
#include "l10n/messages.h"

namespace pylo {

using namespace Qt::StringLiterals;

QString smartFieldLabel(const L& l, SmartField field) {
  switch (field) {
    case SmartField::title: return l.commonTitle();
    case SmartField::artist: return l.searchArtist();
    case SmartField::album: return l.libAlbum();
    case SmartField::genre: return l.poGenre();
    case SmartField::tag: return l.smTag();
    case SmartField::source: return l.smSource();
    case SmartField::year: return l.libYear();
    case SmartField::rating: return l.a11yRating();
    case SmartField::plays: return l.smPlayCount();
    case SmartField::skips: return l.smSkipCount();
    case SmartField::duration: return l.smDurationSec();
    case SmartField::added: return l.smDateAdded();
    case SmartField::lastPlayed: return l.smLastPlayed();
    case SmartField::liked: return l.smLiked();
    case SmartField::neverPlay: return l.smNeverPlayList();
  }
  return {};
}

QString smartOpLabel(const L& l, SmartOp op) {
  switch (op) {
    case SmartOp::is_: return l.smIs();
    case SmartOp::isNot: return l.smIsNot();
    case SmartOp::contains: return l.smContains();
    case SmartOp::atLeast: return l.smIsAtLeast();
    case SmartOp::atMost: return l.smIsAtMost();
    case SmartOp::inLastDays: return l.smInLastDays();
    case SmartOp::notInLastDays: return l.smNotInLastDays();
  }
  return {};
}

QString smartSortLabel(const L& l, SmartSort sort) {
  switch (sort) {
    case SmartSort::added: return l.smRecentlyAdded();
    case SmartSort::plays: return l.smMostPlayed();
    case SmartSort::leastPlayed: return l.smLeastPlayed();
    case SmartSort::rating: return l.smHighestRated();
    case SmartSort::lastPlayed: return l.smRecentlyPlayed();
    case SmartSort::title: return l.commonTitle();
    case SmartSort::artist: return l.searchArtist();
    case SmartSort::year: return l.libYear();
    case SmartSort::duration: return l.smLongest();
    case SmartSort::random: return l.smShuffled();
  }
  return {};
}

QString smartRuleLine(const L& l, const SmartRule& rule) {
  const QString value = rule.value.trimmed();
  const QString label = lowerLabelIn(smartFieldLabel(l, rule.field), l10n::languageCode(l.language()));
  switch (Smart::kindOf(rule.field)) {
    case SmartKind::flag:
      if (value.toLower() != u"false"_s) return label;
      return rule.field == SmartField::liked ? l.smRuleNotLiked() : l.smRuleNotNeverPlay();
    case SmartKind::date: {
      bool whole = false;
      qint64 days = value.toLongLong(&whole);
      if (!whole) days = 0;
      const bool added = rule.field == SmartField::added;
      if (rule.op == SmartOp::inLastDays) return added ? l.smRuleAddedIn(days) : l.smRulePlayedIn(days);
      return added ? l.smRuleAddedNotIn(days) : l.smRulePlayedNotIn(days);
    }
    default: break;
  }
  switch (rule.op) {
    case SmartOp::isNot: return l.smRuleIsNot(label, value);
    case SmartOp::contains: return l.smRuleContains(label, value);
    case SmartOp::atLeast: return l.smRuleAtLeast(label, value);
    case SmartOp::atMost: return l.smRuleAtMost(label, value);
    default: return l.smRuleIs(label, value);
  }
}

QString summarizeRules(const L& l, const SmartPlaylist& playlist) {
  if (playlist.rules.isEmpty()) return l.spNoRules();
  const QString joiner = u" "_s + (playlist.matchAll ? l.smAnd() : l.smOr()) + u" "_s;
  QStringList parts;
  for (qsizetype i = 0; i < std::min<qsizetype>(2, playlist.rules.size()); ++i)
    parts.append(smartRuleLine(l, playlist.rules.at(i)));
  if (playlist.rules.size() > 2) parts.append(l.smMoreRules(playlist.rules.size() - 2));
  return parts.join(joiner);
}

}  // namespace pylo
