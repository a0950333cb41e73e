#pragma once

#include <QString>
#include <optional>

namespace pylo {

// What a report to the developers is about.
enum class DevTopic { bug, idea };
// What happens with the file of the song a report is about.
enum class FilePlan { none, cloud, attach, tooBig, unreadable, declinedOnMobile };
enum class DevSendResult { sent, sentWithoutFile, rateLimited, notSignedIn, failed };

QString nameOf(DevTopic topic);
QString nameOf(FilePlan plan);

// The song a report is about.
struct DevReportSong {
  QString title;
  QString artist;
  QString album;
  QString format;              // the file extension upper-cased, or empty
  std::optional<qint64> size;  // bytes; none when it could not be read
  std::optional<QString> path;     // only for a file on this device
  std::optional<QString> cloudId;  // only for a song that is not

  // The extension of the file name at the end of `path` (query dropped), upper-cased, when it
  // is 1 to 5 characters long; otherwise empty.
  static QString formatOf(const QString& path);
  // "<source>:<reference>", a web reference reduced to scheme, host and path; at most 200 long.
  static QString cloudIdOf(const QString& sourceId, const QString& reference);
};

// The application and the machine a report comes from.
struct DevReportEnv {
  QString version;
  QString platform;
  QString os;
};

// A short account of what went wrong (or an idea). `message` is raw; only `detail()`, its
// scrubbed form, ever leaves the device.
struct DevReport {
  QString area = QStringLiteral("error");
  QString tried;
  QString code;
  QString message;
  std::optional<DevReportSong> song;
  DevTopic topic = DevTopic::bug;
  QString note;

  QString detail() const;
};

inline constexpr qint64 kReportShotLimit = 5 * 1024 * 1024;
inline constexpr qint64 kReportSongLimit = 50 * 1024 * 1024;
inline constexpr qint64 kReportMeteredAsk = 10 * 1024 * 1024;
inline constexpr int kReportSlots = 20;

// Removes what could name the user or their files: paths (quoted or not), the query of web
// addresses, user names and passwords in addresses, tokens and e-mail addresses.
QString scrubDetail(const QString& text);
// The first `limit` UTF-16 units of `text`, one fewer when the cut would split a surrogate pair.
QString cutText(const QString& text, int limit);

FilePlan filePlanBeforeAsking(const std::optional<DevReportSong>& song);
// The stored song file's extension ("mp3"; "bin" when the format leaves nothing) and type.
QString reportSongExtension(const QString& format);
QString reportSongContentType(const QString& format);

// The plain-text form of a report, copied for the feedback form.
QString reportText(const DevReport& report, const DevReportEnv& env);

}  // namespace pylo
