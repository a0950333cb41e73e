#include "ui/recap/recap_entries.h"

#include "domain/listening/recap.h"
#include "l10n/messages.h"
#include "state/wiring/app_services.h"
#include "ui/kit/kit_texts.h"

namespace pylo {

namespace recap_entries {

QString bannerTitle(const L& l, const QDate& today) { return l.stYourYearInPylo(QString::number(today.year())); }

QString monthRowTitle(const L& l, const UiLocale& locale, const QDate& today) {
  return l.rcScopeRecap(fullMonth(locale, previousMonthStart(today).month()));
}

QString monthRowMonth(const QDate& today) { return previousMonthStart(today).toString(Qt::ISODate); }

}  // namespace recap_entries

void RecapEntriesView::bind(AppServices& services, QQmlEngine& engine) {
  locale_ = [&services] {
    const LocaleTag& tag = services.language().locale();
    return UiLocale{tag.language, tag.script, tag.country};
  };
  followCatalogue(engine, this);
  refresh();
}

void RecapEntriesView::refresh() {
  const L& l = L::of();
  const QDate today = QDate::currentDate();
  const UiLocale locale = locale_ ? locale_() : UiLocale{};
  bannerTitle_ = recap_entries::bannerTitle(l, today);
  bannerSub_ = l.stRecapSub();
  monthTitle_ = recap_entries::monthRowTitle(l, locale, today);
  monthSub_ = l.stMonthWide();
  month_ = recap_entries::monthRowMonth(today);
  emit textsChanged();
}

}  // namespace pylo
