#include "ui/rows/source_badge.h"

#include "l10n/messages.h"

namespace pylo {

namespace SourceBadge {

using namespace Qt::StringLiterals;

QStringList platforms() { return {u"youtube"_s, u"applemusic"_s, u"deezer"_s}; }

QString keyFor(const Track& track) {
  if (track.sourceId == u"cloudstream"_s) {
    for (const QString& marker : {u"|friend|"_s, u"|profile|"_s, u"|session-"_s}) {
      if (track.id.contains(marker)) return u"friend"_s;
    }
  }
  return track.sourceId;
}

bool draws(const QString& key, bool markOwn) {
  return key == u"friend"_s || markOwn || platforms().contains(key);
}

Look lookFor(const QString& key, bool markOwn, bool brandColours) {
  Look look;
  if (key == u"friend"_s) {
    look.shown = true;
    look.person = true;
    look.label = L::of().a11yFromFriend();
    look.tint = Tint::dimmed;
    return look;
  }
  if (!draws(key, markOwn)) return look;
  look.shown = true;
  const bool platform = platforms().contains(key);
  if (brandColours) {
    look.tint = platform ? Tint::none : Tint::given;
  } else {
    look.tint = Tint::dimmed;
  }
  QString name = platform ? key : u"pylo"_s;
  if (name == u"applemusic"_s && look.tint != Tint::none) name = u"link_applemusic"_s;
  look.asset = u"assets/icons/"_s + name + u".svg"_s;
  if (key == u"youtube"_s) look.label = u"YouTube"_s;
  if (key == u"applemusic"_s) look.label = u"Apple Music"_s;
  if (key == u"deezer"_s) look.label = u"Deezer"_s;
  return look;
}

}  // namespace SourceBadge

QVariantMap SourceBadgeRules::look(const QString& key, bool markOwn, bool brandColours) {
  const SourceBadge::Look look = SourceBadge::lookFor(key, markOwn, brandColours);
  static const char* const tints[] = {"none", "given", "dimmed"};
  return {{QStringLiteral("shown"), look.shown},
          {QStringLiteral("person"), look.person},
          {QStringLiteral("asset"), look.asset},
          {QStringLiteral("label"), look.label},
          {QStringLiteral("tint"), QString::fromLatin1(tints[int(look.tint)])}};
}

}  // namespace pylo
