#include "ui/radio/radio_filter_state.h"

#include "core/text/letter_case.h"
#include "l10n/messages.h"
#include "state/radio/radio_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr RadioOrder kOrders[] = {RadioOrder::clicks, RadioOrder::votes, RadioOrder::recent, RadioOrder::name,
                                  RadioOrder::bitrate};

QVariantMap chip(const QString& value, const QString& label, bool selected) {
  return {{u"value"_s, value}, {u"label"_s, label}, {u"selected"_s, selected}};
}

}  // namespace

QString radioOrderLabel(RadioOrder order) {
  const L& l = L::of();
  switch (order) {
    case RadioOrder::clicks: return l.awMostListened();
    case RadioOrder::votes: return l.awMostLiked();
    case RadioOrder::recent: return l.awRecentlyPlayed();
    case RadioOrder::name: return l.awName();
    case RadioOrder::bitrate: return l.awBestQuality();
  }
  return {};
}

QString titleCaseWords(const QString& text) {
  QStringList words;
  for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) words << capitalizedIn(word);
  return words.join(u' ');
}

QString radioFilterWords(const RadioFilter& filter) {
  QStringList parts;
  if (!filter.countryName.isEmpty()) parts << filter.countryName;
  if (!filter.language.isEmpty()) parts << filter.language;
  if (!filter.codec.isEmpty()) parts << filter.codec;
  if (filter.minBitrate > 0) parts << QString::number(filter.minBitrate) + u"k+"_s;
  if (filter.order != RadioOrder::clicks) parts << radioOrderLabel(filter.order);
  return parts.join(u" \u00B7 "_s);
}

RadioFilterState::RadioFilterState(RadioController& radio, QObject* parent)
    : QObject(parent), radio_(&radio), working_(radio.filter()) {
  connect(&radio, &RadioController::changed, this, &RadioFilterState::radioChanged);
  loadPlaces();
}

void RadioFilterState::setWorking(RadioFilter filter) {
  if (filter == working_ && filter.countryName == working_.countryName) return;
  working_ = std::move(filter);
  emit workingChanged();
}

QString RadioFilterState::countryValue() const {
  return working_.countryName.isEmpty() ? L::of().rfAnywhere() : working_.countryName;
}

QString RadioFilterState::languageValue() const {
  return working_.language.isEmpty() ? L::of().rfAny() : titleCaseWords(working_.language);
}

QVariantList RadioFilterState::codecs() const {
  QVariantList chips{chip({}, L::of().rfAny(), working_.codec.isEmpty())};
  for (const QString codec : {u"MP3"_s, u"AAC"_s, u"AAC+"_s, u"OGG"_s}) chips << chip(codec, codec, working_.codec == codec);
  return chips;
}

QVariantList RadioFilterState::bitrates() const {
  QVariantList chips;
  for (const int rate : {0, 64, 128, 192, 320}) {
    const QString value = QString::number(rate);
    chips << chip(value, rate == 0 ? L::of().rfAny() : value + u"k"_s, working_.minBitrate == rate);
  }
  return chips;
}

QVariantList RadioFilterState::orders() const {
  QVariantList chips;
  for (const RadioOrder order : kOrders) chips << chip(radioOrderName(order), radioOrderLabel(order), working_.order == order);
  return chips;
}

QVariantList RadioFilterState::savedFilters() const {
  QVariantList chips;
  for (const RadioSavedFilter& saved : radio_->savedFilters()) {
    chips << QVariantMap{{u"name"_s, saved.name}, {u"selected"_s, saved.filter == radio_->filter()}};
  }
  return chips;
}

QString RadioFilterState::showLabel() const {
  return working_.isEmpty() ? L::of().rfShowEverything() : L::of().rfShowThese();
}

bool RadioFilterState::placesLoading() const { return radio_->placesLoading(); }
QString RadioFilterState::placesError() const { return radio_->placesError().value_or(L::of().rfNoAnswer()); }

void RadioFilterState::clear() { setWorking(working_.withoutNarrowing()); }

void RadioFilterState::clearCountry() {
  RadioFilter next = working_;
  next.country.clear();
  next.countryName.clear();
  setWorking(std::move(next));
}

void RadioFilterState::clearLanguage() {
  RadioFilter next = working_;
  next.language.clear();
  setWorking(std::move(next));
}

void RadioFilterState::setCodec(const QString& codec) {
  RadioFilter next = working_;
  next.codec = codec;
  setWorking(std::move(next));
}

void RadioFilterState::setBitrate(const QString& value) {
  RadioFilter next = working_;
  next.minBitrate = value.toInt();
  setWorking(std::move(next));
}

void RadioFilterState::setOrder(const QString& name) {
  const std::optional<RadioOrder> order = radioOrderNamed(name);
  if (!order) return;
  RadioFilter next = working_;
  next.order = *order;
  setWorking(std::move(next));
}

QVariantList RadioFilterState::places(const QString& kind, const QString& search) const {
  const bool country = kind == u"country"_s;
  const QList<RadioPlace>& list = country ? radio_->countries() : radio_->languages();
  const QString current = country ? working_.country : working_.language;
  const QString needle = search.trimmed().toLower();
  QVariantList rows;
  for (const RadioPlace& place : list) {
    if (!needle.isEmpty() && !place.name.toLower().contains(needle)) continue;
    rows << QVariantMap{{u"code"_s, place.code},
                        {u"name"_s, titleCaseWords(place.name)},
                        {u"count"_s, QString::number(place.stationCount)},
                        {u"current"_s, place.code == current}};
  }
  return rows;
}

void RadioFilterState::pickPlace(const QString& kind, const QString& code) {
  const bool country = kind == u"country"_s;
  for (const RadioPlace& place : country ? radio_->countries() : radio_->languages()) {
    if (place.code != code) continue;
    RadioFilter next = working_;
    if (country) {
      next.country = place.code;
      next.countryName = place.name;
    } else {
      next.language = place.name.trimmed();
    }
    setWorking(std::move(next));
    return;
  }
}

void RadioFilterState::loadPlaces() { QCoro::Task<> loading = radio_->loadPlaces(); }

void RadioFilterState::show() { QCoro::Task<> applying = radio_->setFilter(working_); }

QString RadioFilterState::save(const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return {};
  radio_->saveCurrentFilter(trimmed, working_);
  return L::of().icuSavedName(trimmed);
}

QString RadioFilterState::applySaved(const QString& name) {
  for (const RadioSavedFilter& saved : radio_->savedFilters()) {
    if (saved.name != name) continue;
    QCoro::Task<> applying = radio_->applySavedFilter(saved);
    return L::of().icuAppliedName(name);
  }
  return {};
}

QString RadioFilterState::deleteSaved(const QString& name) {
  radio_->deleteSavedFilter(name);
  return L::of().icuDeletedName(name);
}

QString RadioFilterState::deleteQuestion(const QString& name) const { return L::of().icuDeleteNameQ(name); }
QString RadioFilterState::searchIn(const QString& title) const { return L::of().rfSearchIn(title); }

}  // namespace pylo
