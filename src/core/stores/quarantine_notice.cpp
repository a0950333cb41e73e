#include "core/stores/quarantine_notice.h"

#include "l10n/lookup.h"

#include <QHash>

#include "core/storage/preferences.h"

namespace pylo {

namespace {

const QString kKey = QStringLiteral("quarantineNotice");

constexpr LostSignIn kSignIns[] = {LostSignIn::spotify, LostSignIn::server, LostSignIn::jellyfin};

std::optional<LostSignIn> lostSignInOf(const QString& name) {
  for (LostSignIn signIn : kSignIns) {
    if (lostSignInName(signIn) == name) return signIn;
  }
  return std::nullopt;
}

QString bulletLines(const QStringList& labels) {
  QStringList lines;
  for (const QString& label : labels) lines << QString::fromUtf8("• ") + label;
  return lines.join(QLatin1Char('\n'));
}

QString signInLabel(const QuarantineWords& words, LostSignIn signIn) {
  switch (signIn) {
    case LostSignIn::spotify: return words.signInSpotify;
    case LostSignIn::server: return words.signInServer;
    case LostSignIn::jellyfin: return words.signInJellyfin;
  }
  return {};
}

}  // namespace

QString lostSignInName(LostSignIn signIn) {
  switch (signIn) {
    case LostSignIn::spotify: return QStringLiteral("signIn:spotify");
    case LostSignIn::server: return QStringLiteral("signIn:server");
    case LostSignIn::jellyfin: return QStringLiteral("signIn:jellyfin");
  }
  return {};
}

QuarantineNotice::QuarantineNotice(Preferences& preferences) : QObject(&preferences) {}

QuarantineNotice& QuarantineNotice::of(Preferences& preferences) {
  if (auto* made = preferences.findChild<QuarantineNotice*>(QString(), Qt::FindDirectChildrenOnly)) return *made;
  return *new QuarantineNotice(preferences);
}

void QuarantineNotice::record(Preferences& preferences, const QString& name) {
  QStringList names = pending(preferences);
  if (!names.contains(name)) {
    names << name;
    preferences.setStringList(kKey, names);
  }
  QuarantineNotice& notice = of(preferences);
  ++notice.changes_;
  emit notice.changesChanged();
}

QStringList QuarantineNotice::pending(const Preferences& preferences) {
  return preferences.getStringList(kKey).value_or(QStringList{});
}

QCoro::Task<> QuarantineNotice::dismiss(Preferences& preferences, const QStringList& names) {
  QStringList rest = pending(preferences);
  rest.removeIf([&](const QString& name) { return names.contains(name); });
  if (rest.isEmpty()) {
    co_await preferences.remove(kKey);
  } else {
    co_await preferences.setStringList(kKey, rest);
  }
}

QuarantineGroup quarantineGroupOf(const QString& name) {
  static const QHash<QString, QuarantineGroup> groups = {
      {QStringLiteral("playlists"), QuarantineGroup::playlists},
      {QStringLiteral("smartPlaylists"), QuarantineGroup::playlists},
      {QStringLiteral("trackMemory"), QuarantineGroup::playlists},
      {QStringLiteral("likedSnapshots"), QuarantineGroup::liked},
      {QStringLiteral("likedEpisodeSnapshots"), QuarantineGroup::liked},
      {QStringLiteral("songMarks"), QuarantineGroup::marks},
      {QStringLiteral("artistMarks"), QuarantineGroup::marks},
      {QStringLiteral("trackMarks"), QuarantineGroup::marks},
      {QStringLiteral("trackTags"), QuarantineGroup::tags},
      {QStringLiteral("playCounts"), QuarantineGroup::history},
      {QStringLiteral("playTimes"), QuarantineGroup::history},
      {QStringLiteral("listen_log.json"), QuarantineGroup::history},
      {QStringLiteral("lyrics.json"), QuarantineGroup::lyrics},
      {QStringLiteral("podcastSubs"), QuarantineGroup::podcasts},
      {QStringLiteral("podcastEpisodes"), QuarantineGroup::podcasts},
      {QStringLiteral("radioFavourites"), QuarantineGroup::radio},
      {QStringLiteral("streamingAccounts"), QuarantineGroup::streaming},
  };
  return groups.value(name, QuarantineGroup::other);
}

QList<QuarantineGroup> quarantineGroupsOf(const QStringList& names) {
  QList<QuarantineGroup> groups;
  for (const QString& name : names) {
    if (lostSignInOf(name)) continue;
    const QuarantineGroup group = quarantineGroupOf(name);
    if (!groups.contains(group)) groups << group;
  }
  std::sort(groups.begin(), groups.end());
  return groups;
}

QuarantineWords QuarantineWords::of(const L& catalogue) {
  const L l = catalogue;
  QuarantineWords w;
  w.liked = l.qnLiked();
  w.marks = l.qnMarks();
  w.history = l.qnHistory();
  w.lyrics = l.qnLyrics();
  w.podcasts = l.qnPodcasts();
  w.radio = l.qnRadio();
  w.streaming = l.qnStreaming();
  w.other = l.qnOther();
  w.signInSpotify = l.qnSignInSpotify();
  w.signInServer = l.qnSignInServer();
  w.signInJellyfin = l.qnSignInJellyfin();
  w.body = [l](const QString& groups) { return l.qnBody(groups); };
  w.signInBody = [l](const QString& signIns) { return l.qnSignInBody(signIns); };
  return w;
}

QString quarantineGroupName(const QuarantineWords& words, QuarantineGroup group) {
  switch (group) {
    case QuarantineGroup::playlists: return words.playlists;
    case QuarantineGroup::liked: return words.liked;
    case QuarantineGroup::marks: return words.marks;
    case QuarantineGroup::tags: return words.tags;
    case QuarantineGroup::history: return words.history;
    case QuarantineGroup::lyrics: return words.lyrics;
    case QuarantineGroup::podcasts: return words.podcasts;
    case QuarantineGroup::radio: return words.radio;
    case QuarantineGroup::streaming: return words.streaming;
    case QuarantineGroup::other: return words.other;
  }
  return {};
}

QString quarantineNoticeBody(const QuarantineWords& words, const QStringList& names) {
  QStringList labels;
  for (QuarantineGroup group : quarantineGroupsOf(names)) labels << quarantineGroupName(words, group);
  return words.body(bulletLines(labels));
}

std::optional<QString> lostSignInsBody(const QuarantineWords& words, const QStringList& names) {
  QStringList labels;
  for (LostSignIn signIn : kSignIns) {
    if (names.contains(lostSignInName(signIn))) labels << signInLabel(words, signIn);
  }
  if (labels.isEmpty()) return std::nullopt;
  return words.signInBody(bulletLines(labels));
}

}  // namespace pylo
