#pragma once

#include <QString>
#include <functional>

namespace pylo {

class L;

// The texts of the system notifications in one language.
struct NotificationWords {
  QString newEpisodes;
  QString milestoneUnlocked;
  QString recapReadyBody;
  QString openApp;
  // The daily streak reminder: a run of two days or more, a run of one, none yet.
  QString keepRun;
  QString keepRunBody;
  QString oneDayIn;
  QString oneDayInBody;
  QString startStreak;
  QString startStreakBody;
  // The full name of a month (1 to 12) in the words' language.
  std::function<QString(int month)> month;
  // "Your <month> recap is ready".
  std::function<QString(const QString& monthName)> recapReady;
  QString languageTag;

  // The English words, until the language wiring installs the catalogue's.
  static NotificationWords english();
  static NotificationWords of(const L& words, const QString& languageTag);
};

}  // namespace pylo
