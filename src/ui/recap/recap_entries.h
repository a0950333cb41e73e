#pragma once

#include <QDate>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "core/text/dates.h"
#include "ui/queue/services_item.h"

namespace pylo {

class L;

// The statistics page's two ways into a recap: the banner of the current year and the row of
// the previous month. Both are worded from the day they are built on.
namespace recap_entries {

// "Your 2026 in Pylo".
QString bannerTitle(const L& l, const QDate& today);
// "December recap" in January: the previous month's name, without the year.
QString monthRowTitle(const L& l, const UiLocale& locale, const QDate& today);
// The previous month's first day as an ISO date ("2025-12-01"), what the recap page is opened with.
QString monthRowMonth(const QDate& today);

}  // namespace recap_entries

// The banner's and the row's texts for QML; worded again when built, on `refresh` and on a
// change of language.
class RecapEntriesView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString bannerTitle READ bannerTitle NOTIFY textsChanged)
  Q_PROPERTY(QString bannerSub READ bannerSub NOTIFY textsChanged)
  Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY textsChanged)
  Q_PROPERTY(QString monthSub READ monthSub NOTIFY textsChanged)
  Q_PROPERTY(QString month READ month NOTIFY textsChanged)

 public:
  explicit RecapEntriesView(QQuickItem* parent = nullptr) : ServicesItem(parent) {}

  QString bannerTitle() const { return bannerTitle_; }
  QString bannerSub() const { return bannerSub_; }
  QString monthTitle() const { return monthTitle_; }
  QString monthSub() const { return monthSub_; }
  QString month() const { return month_; }

  Q_INVOKABLE void refresh();
  void catalogueReplaced() { refresh(); }

 signals:
  void textsChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::function<UiLocale()> locale_;
  QString bannerTitle_, bannerSub_, monthTitle_, monthSub_, month_;
};

}  // namespace pylo
