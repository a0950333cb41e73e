#include "ui/radio/radio_screen_state.h"

#include "data/radio/radio_source.h"
#include "state/radio/radio_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {
const QList<QByteArray> kStationRoles{"key", "name", "subtitle", "favicon", "favourite", "playing"};
}  // namespace

RadioScreenState::RadioScreenState(RadioController& radio, RadioScreenInputs inputs, QObject* parent)
    : QObject(parent), radio_(&radio), inputs_(std::move(inputs)), stations_(kStationRoles), favourites_(kStationRoles) {
  connect(&radio, &RadioController::changed, this, &RadioScreenState::rebuild);
  rebuild();
  QCoro::Task<> loading = radio.loadTop();
}

RadioScreenState::~RadioScreenState() = default;

QVariantMap RadioScreenState::rowOf(const Station& station) const {
  const QString playing = inputs_.playingId ? inputs_.playingId() : QString();
  return {{u"key"_s, station.key},
          {u"name"_s, station.name},
          {u"subtitle"_s, stationSubtitle(station)},
          {u"favicon"_s, station.favicon},
          {u"favourite"_s, radio_->isFavourite(station.key)},
          {u"playing"_s, playing == RadioSource::trackPrefix + station.key}};
}

void RadioScreenState::rebuild() {
  for (auto [model, list] : {std::pair{&stations_, radio_->stations()}, std::pair{&favourites_, radio_->favourites()}}) {
    QList<QVariantMap> rows;
    QStringList keys;
    for (const Station& s : list) {
      if (keys.contains(s.key)) continue;
      rows << rowOf(s);
      keys << s.key;
    }
    model->setRows(std::move(rows), std::move(keys));
  }
  emit listChanged();
  const QString titles = radio_->nowPlayingStation() + u'\n' + radio_->icyTitle() + u'\n' + radio_->previousIcyTitle();
  if (titles != lastTitles_) {
    lastTitles_ = titles;
    emit titleChanged();
  }
}

void RadioScreenState::setQuery(const QString& query) {
  if (query == query_) return;
  query_ = query;
  emit queryChanged();
}

bool RadioScreenState::loading() const { return radio_->loading(); }
QString RadioScreenState::error() const { return radio_->error().value_or(QString()); }
QString RadioScreenState::nowPlaying() const { return radio_->nowPlayingStation(); }
QString RadioScreenState::streamTitle() const { return radio_->icyTitle(); }
QString RadioScreenState::previousTitle() const { return radio_->previousIcyTitle(); }

void RadioScreenState::search() { QCoro::Task<> searching = radio_->search(query_); }
void RadioScreenState::retry() { QCoro::Task<> again = radio_->retry(); }

void RadioScreenState::play(int row, bool fromFavourites) {
  const QList<Station> list = fromFavourites ? radio_->favourites() : radio_->stations();
  const QString key = (fromFavourites ? favourites_ : stations_).keyAt(row);
  for (const Station& s : list) {
    if (s.key != key) continue;
    if (inputs_.play) inputs_.play(std::make_shared<const Track>(RadioSource::trackFor(s)));
    if (!isCustomStation(s)) QCoro::Task<> noting = radio_->browser().noteClick(s.key);
    return;
  }
}

void RadioScreenState::toggleFavourite(int row, bool fromFavourites) {
  const QList<Station> list = fromFavourites ? radio_->favourites() : radio_->stations();
  const QString key = (fromFavourites ? favourites_ : stations_).keyAt(row);
  for (const Station& s : list) {
    if (s.key == key) {
      radio_->toggleFavourite(s);
      return;
    }
  }
}

bool RadioScreenState::addStream(const QString& address) {
  const bool added = radio_->addCustom(address).has_value();
  if (badStream_ == added) {
    badStream_ = !added;
    emit messageChanged();
  }
  return added;
}

}  // namespace pylo
