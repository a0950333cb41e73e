#include "data/notifications/notification_words.h"

#include "core/text/dates.h"
#include "l10n/messages.h"

namespace pylo {

using namespace Qt::StringLiterals;

NotificationWords NotificationWords::english() {
  NotificationWords words;
  words.newEpisodes = u"New episodes"_s;
  words.milestoneUnlocked = u"Milestone unlocked"_s;
  words.recapReadyBody = u"Look back at the month in Listening stats."_s;
  words.openApp = u"Open Pylo"_s;
  words.keepRun = u"Keep the run going"_s;
  words.keepRunBody = u"A song today, and the streak holds."_s;
  words.oneDayIn = u"One day in"_s;
  words.oneDayInBody = u"Listen today and it becomes a run."_s;
  words.startStreak = u"Start a streak"_s;
  words.startStreakBody = u"Play something today and day one is on the board."_s;
  words.month = [](int month) { return fullMonthIn(u"en"_s, month); };
  words.recapReady = [](const QString& monthName) { return u"Your "_s + monthName + u" recap is ready"_s; };
  words.languageTag = u"en"_s;
  return words;
}

NotificationWords NotificationWords::of(const L& l, const QString& languageTag) {
  NotificationWords words;
  words.newEpisodes = l.nfNewEpisodes();
  words.milestoneUnlocked = l.nfMilestoneUnlocked();
  words.recapReadyBody = l.nfRecapReady();
  words.openApp = l.obOpenPylo();
  words.keepRun = l.nfKeepRun();
  words.keepRunBody = l.nfKeepRunBody();
  words.oneDayIn = l.nfOneDayIn();
  words.oneDayInBody = l.nfOneDayInBody();
  words.startStreak = l.nfStartStreak();
  words.startStreakBody = l.nfStartStreakBody();
  words.month = [languageTag](int month) { return fullMonthIn(languageTag, month); };
  words.recapReady = [l](const QString& monthName) { return l.alRecapReady(monthName); };
  words.languageTag = languageTag;
  return words;
}

}  // namespace pylo
