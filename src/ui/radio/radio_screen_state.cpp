#include "ui/radio/radio_screen_state.h"

#include <QColor>
#include <QPointer>

#include "core/text/vocabulary.h"
#include "data/radio/radio_source.h"
#include "domain/library/track.h"
#include "l10n/messages.h"
#include "ui/kit/js_call.h"
#include "state/radio/radio_controller.h"
#include "ui/radio/radio_filter_state.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {
const QList<QByteArray> kStationRoles{"key",       "name",    "subtitle", "favicon",      "gradientStart",
                                      "gradientEnd", "favourite", "playing",  "onAir"};
const QStringList kGenres{u"pop"_s, u"rock"_s,  u"jazz"_s, u"classical"_s, u"electronic"_s, u"hip hop"_s,
                          u"metal"_s, u"news"_s, u"talk"_s, u"lofi"_s,      u"ambient"_s,    u"oldies"_s};

VocabularyWords genreWords() {
  VocabularyWords words = VocabularyWords::english();
  const L& app = L::of();
  words.awGenrePop = app.awGenrePop();
  words.awGenreRock = app.awGenreRock();
  words.awGenreJazz = app.awGenreJazz();
  words.awGenreClassical = app.awGenreClassical();
  words.awGenreElectronic = app.awGenreElectronic();
  words.awGenreHipHop = app.awGenreHipHop();
  words.awGenreMetal = app.awGenreMetal();
  words.awGenreNews = app.awGenreNews();
  words.awGenreTalk = app.awGenreTalk();
  words.awGenreLofi = app.awGenreLofi();
  words.awGenreAmbient = app.awGenreAmbient();
  words.awGenreOldies = app.awGenreOldies();
  return words;
}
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
  const bool onAir = playing == RadioSource::trackPrefix + station.key;
  // The playing station's second line is the song it says is on air.
  QString subtitle = onAir && !radio_->icyTitle().isEmpty() ? radio_->icyTitle() : stationSubtitle(station);
  if (subtitle.isEmpty()) subtitle = L::of().raLive();
  // Each station's own placeholder colours, under its icon or where it has none.
  const ArtGradient tile = ArtGradients::forKey(station.name.isEmpty() ? station.key : station.name);
  return {{u"key"_s, station.key},
          {u"name"_s, station.name},
          {u"subtitle"_s, subtitle},
          {u"favicon"_s, station.favicon},
          {u"gradientStart"_s, QColor::fromRgba(tile.first)},
          {u"gradientEnd"_s, QColor::fromRgba(tile.second)},
          {u"favourite"_s, radio_->isFavourite(station.key)},
          {u"playing"_s, onAir},
          {u"onAir"_s, onAir && !radio_->icyTitle().isEmpty()}};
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
  // A filter applied elsewhere (a saved one) brings its query into the box.
  if (radio_->filter().query != copiedQuery_) {
    copiedQuery_ = radio_->filter().query;
    setQuery(copiedQuery_);
  }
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

bool RadioScreenState::loaded() const { return radio_->loaded(); }

QString RadioScreenState::viewHeading() const {
  switch (radio_->view()) {
    case RadioView::top: return L::of().raPopularNow();
    case RadioView::genre: return radioGenreLabel(genreWords(), radio_->filter().tag);
    case RadioView::search: return L::of().pcResults();
  }
  return {};
}

bool RadioScreenState::popularSelected() const { return radio_->view() == RadioView::top; }

QVariantList RadioScreenState::genres() const {
  const VocabularyWords words = genreWords();
  const bool genreView = radio_->view() == RadioView::genre;
  QVariantList chips;
  for (const QString& tag : kGenres) {
    chips << QVariantMap{{u"value"_s, tag},
                         {u"label"_s, radioGenreLabel(words, tag)},
                         {u"selected"_s, genreView && radio_->filter().tag == tag}};
  }
  return chips;
}

QString RadioScreenState::filterLabel() const {
  const int count = radio_->filter().narrowedBy();
  return count > 0 ? L::of().rdFiltersCount(count) : L::of().libFilter();
}

bool RadioScreenState::narrowed() const { return radio_->filter().narrowedBy() > 0; }
QString RadioScreenState::filterWords() const { return radioFilterWords(radio_->filter()); }

bool RadioScreenState::nothingBack() const {
  return !radio_->loading() && !radio_->error() && radio_->loaded() && radio_->stations().isEmpty();
}

void RadioScreenState::choosePopular() { QCoro::Task<> loading = radio_->loadTop(true); }
void RadioScreenState::chooseGenre(const QString& tag) { QCoro::Task<> loading = radio_->loadGenre(tag); }
void RadioScreenState::clearFilters() { QCoro::Task<> clearing = radio_->clearFilters(); }

void RadioScreenState::clearSearch() {
  setQuery(QString());
  QCoro::Task<> loading = radio_->loadTop(true);
}

void RadioScreenState::search() { QCoro::Task<> searching = radio_->search(query_); }
void RadioScreenState::retry() { QCoro::Task<> again = radio_->retry(); }

void RadioScreenState::play(int row, bool fromFavourites) {
  const QList<Station> list = fromFavourites ? radio_->favourites() : radio_->stations();
  const QString key = (fromFavourites ? favourites_ : stations_).keyAt(row);
  TrackList tracks;
  int index = -1;
  for (const Station& s : list) {
    if (index < 0 && s.key == key) index = int(tracks.size());
    tracks.push_back(std::make_shared<const Track>(RadioSource::trackFor(s)));
  }
  if (index < 0) return;
  if (inputs_.play) inputs_.play(std::move(tracks), index);
  if (inputs_.openNow) inputs_.openNow();
  if (!isCustomStation(list[index])) QCoro::Task<> noting = radio_->browser().noteClick(list[index].key);
}

std::optional<Station> RadioScreenState::stationAt(int row, bool fromFavourites) const {
  const QString key = (fromFavourites ? favourites_ : stations_).keyAt(row);
  for (const Station& s : fromFavourites ? radio_->favourites() : radio_->stations())
    if (s.key == key) return s;
  return std::nullopt;
}

void RadioScreenState::saveOnAir(bool previous) {
  if (inputs_.saveHeard) inputs_.saveHeard(previous);
}

void RadioScreenState::toggleFavourite(int row, bool fromFavourites) {
  if (const std::optional<Station> station = stationAt(row, fromFavourites)) radio_->toggleFavourite(*station);
}

QString RadioScreenState::menuTrackId(int row, bool fromFavourites) {
  const std::optional<Station> station = stationAt(row, fromFavourites);
  if (!station) return {};
  auto track = std::make_shared<const Track>(RadioSource::trackFor(*station));
  if (inputs_.remember) inputs_.remember(track);
  return track->id;
}

void RadioScreenState::refresh(const QJSValue& done) {
  QCoro::Task<> refreshing = [](QPointer<RadioScreenState> self, RadioController* radio, QJSValue done) -> QCoro::Task<> {
    const bool ok = co_await radio->refresh();
    if (self) callJs(done, {ok});
  }(this, radio_, done);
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
