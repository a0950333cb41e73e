#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

namespace pylo {

class L;

class Preferences;

// The kinds of data named in the notice, in the order the notice lists them.
enum class QuarantineGroup { playlists, liked, marks, tags, history, lyrics, podcasts, radio, streaming, other };

// Saved sign-ins that could not be read, in the order the notice lists them.
enum class LostSignIn { spotify, server, jellyfin };

QString lostSignInName(LostSignIn signIn);

// The notice's words in the interface language. English until the catalogue provides them.
struct QuarantineWords {
  QString playlists = QStringLiteral("Playlists and smart playlists");
  QString liked = QStringLiteral("Liked songs and episodes");
  QString marks = QStringLiteral("Ratings, notes and song trims");
  QString tags = QStringLiteral("Song tags");
  QString history = QStringLiteral("Listening history and play counts");
  QString lyrics = QStringLiteral("Lyrics");
  QString podcasts = QStringLiteral("Podcast subscriptions and progress");
  QString radio = QStringLiteral("Saved radio stations");
  QString streaming = QStringLiteral("Streaming accounts");
  QString other = QStringLiteral("Other saved data");
  QString signInSpotify = QStringLiteral("Your Spotify connection");
  QString signInServer = QStringLiteral("Your own server (Navidrome, Subsonic)");
  QString signInJellyfin = QStringLiteral("Your Jellyfin server");
  // The notice's body around the bullet list of groups.
  std::function<QString(const QString& groups)> body = [](const QString& groups) {
    return QStringLiteral(
               "Pylo found this damaged and set it aside instead of writing over it:\n\n%1\n\n"
               "A backup made before this brings it back.")
        .arg(groups);
  };
  // The lost sign-ins' paragraph around their bullet list.
  std::function<QString(const QString& signIns)> signInBody = [](const QString& signIns) {
    return QString::fromUtf8(
               "Pylo couldn’t read the sign-in it had saved for these, so it has let them go:\n\n%1\n\n"
               "Sign in again in Settings to use them. A backup never carries sign-ins.")
        .arg(signIns);
  };

  // The catalogue's texts; the two groups the catalogue has no words for keep their English.
  static QuarantineWords of(const L& catalogue);
};

// The names of stores whose saved data was set aside, kept under "quarantineNotice" until the
// shell has told the user. `changes` counts every recording so the shell can listen; the count
// belongs to the preferences store it records into, so each store (each run, each test) has its own.
class QuarantineNotice : public QObject {
  Q_OBJECT
  Q_PROPERTY(int changes READ changes NOTIFY changesChanged)
 public:
  // The notice of `preferences`, made with it on first use and gone with it.
  static QuarantineNotice& of(Preferences& preferences);

  int changes() const { return changes_; }

  // Lists the name once and raises `changes`; the write is started, not awaited.
  static void record(Preferences& preferences, const QString& name);
  static QStringList pending(const Preferences& preferences);
  static QCoro::Task<> dismiss(Preferences& preferences, const QStringList& names);

 signals:
  void changesChanged();

 private:
  explicit QuarantineNotice(Preferences& preferences);
  int changes_ = 0;
};

QuarantineGroup quarantineGroupOf(const QString& name);
QList<QuarantineGroup> quarantineGroupsOf(const QStringList& names);
QString quarantineGroupName(const QuarantineWords& words, QuarantineGroup group);
QString quarantineNoticeBody(const QuarantineWords& words, const QStringList& names);
std::optional<QString> lostSignInsBody(const QuarantineWords& words, const QStringList& names);

}  // namespace pylo
