// Parsing a podcast feed of 5,000 episodes with the common extensions, as a refresh does in
// its worker; reading a radio directory answer of 30,000 entries into the stations it keeps
// (a name and a stream each); and merging and ordering the two answers of a radio name search
// over 30,000 stations (the by-name and by-tag halves), which keeps the first 60.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QRandomGenerator>

#include <boost/json.hpp>

#include "data/podcasts/feed_body.h"
#include "data/podcasts/feed_parser.h"
#include "data/radio/radio_browser.h"

namespace {

QByteArray generatedFeed(int episodes) {
  QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\" xmlns:itunes=\"i\" "
                    "xmlns:podcast=\"p\"><channel><title>Bench &amp; Show</title><itunes:author>Host</itunes:author>"
                    "<itunes:image href=\"https://img.example/s.jpg\"/><description>A show.</description>";
  const QDateTime start(QDate(2010, 1, 1), QTime(6, 0), Qt::UTC);
  for (int i = 0; i < episodes; ++i) {
    const QByteArray n = QByteArray::number(i);
    text += "<item><title>Episode " + n + ": a title of some length</title><guid isPermaLink=\"false\">guid-" + n +
            "</guid><link>https://show.example/" + n + "</link><pubDate>" +
            start.addDays(i).toString(Qt::RFC2822Date).toLatin1() +
            "</pubDate><description><![CDATA[<p>Notes for episode " + n +
            " with <a href=\"https://x\">links</a> and <b>markup</b>.</p><ul><li>One</li><li>Two</li></ul>]]></description>"
            "<enclosure url=\"https://cdn.example/" + n + ".mp3\" length=\"48000000\" type=\"audio/mpeg\"/>"
            "<itunes:duration>1:02:03</itunes:duration><itunes:episode>" + n +
            "</itunes:episode><podcast:chapters url=\"https://cdn.example/" + n + ".json\"/></item>";
  }
  return text + "</channel></rss>";
}

void BM_ParseFeed5000(benchmark::State& state) {
  const QByteArray body = generatedFeed(5000);
  for (auto _ : state) {
    auto parsed = pylo::parseFeed(pylo::decodeBody(body, QStringLiteral("application/rss+xml")), QStringLiteral("https://f"));
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(state.iterations() * body.size());
}
BENCHMARK(BM_ParseFeed5000)->Unit(benchmark::kMillisecond);

QList<pylo::Station> drawn(QRandomGenerator& random, int count) {
  QList<pylo::Station> stations;
  for (int i = 0; i < count; ++i) {
    const int id = int(random.bounded(30000));
    stations.push_back(pylo::Station{QString::number(id), QStringLiteral("Station %1").arg(id),
                                     QStringLiteral("http://s/%1").arg(id), {}, {}, {}, int(random.bounded(320))});
  }
  return stations;
}

void BM_MergeRadioAnswers(benchmark::State& state) {
  QRandomGenerator random(7);
  const pylo::RadioResult a{drawn(random, 15000), std::nullopt};
  const pylo::RadioResult b{drawn(random, 15000), std::nullopt};
  for (auto _ : state) {
    auto merged = pylo::mergeRadioResults(a, b, pylo::RadioOrder::name);
    benchmark::DoNotOptimize(merged);
  }
}
BENCHMARK(BM_MergeRadioAnswers)->Unit(benchmark::kMillisecond);

// A directory answer as the mirrors send it; every tenth entry lacks a usable stream or name.
boost::json::value directoryAnswer(int entries) {
  boost::json::array list;
  for (int i = 0; i < entries; ++i) {
    const std::string n = std::to_string(i);
    boost::json::object entry;
    entry["changeuuid"] = "c-" + n;
    entry["stationuuid"] = "9617a958-0601-11e8-ae97-" + n;
    entry["name"] = i % 10 == 3 ? std::string("  ") : " Station " + n + " FM ";
    entry["url"] = "http://stream.example/" + n;
    entry["url_resolved"] = i % 10 == 7 ? std::string() : "https://stream.example/" + n + "/live.mp3";
    entry["homepage"] = "https://station.example/" + n;
    entry["favicon"] = "https://station.example/" + n + "/icon.png";
    entry["tags"] = "jazz,smooth jazz,lounge";
    entry["country"] = "France";
    entry["countrycode"] = "FR";
    entry["language"] = "french";
    entry["votes"] = i * 3;
    entry["codec"] = "MP3";
    entry["bitrate"] = i % 320;
    entry["clickcount"] = i;
    list.push_back(std::move(entry));
  }
  return list;
}

void BM_ReadRadioStations30000(benchmark::State& state) {
  const boost::json::value answer = directoryAnswer(30000);
  for (auto _ : state) {
    auto read = pylo::readRadioStations(answer);
    benchmark::DoNotOptimize(read);
  }
  state.SetItemsProcessed(state.iterations() * 30000);
}
BENCHMARK(BM_ReadRadioStations30000)->Unit(benchmark::kMillisecond);

}  // namespace
