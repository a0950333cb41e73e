#include "data/catalogue/deezer_preview.h"

#include <gtest/gtest.h>

#include "data/catalogue/deezer_api.h"
#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(DeezerPreview, TrackOfACatalogueTrack) {
  DeezerTrack track;
  track.id = 42;
  track.title = u"Song"_s;
  track.artist = u"Band"_s;
  track.album = u"LP"_s;
  track.preview = u"https://cdn.example/p.mp3?exp=5"_s;
  track.art = u"https://e-cdns-images.dzcdn.net/images/cover/0af3/250x250-000000-80-0-0.jpg"_s;
  track.isrc = u"GB1"_s;
  track.durationMs = 215000;
  const Track preview = deezerPreviewTrack(track);
  EXPECT_EQ(preview.id, u"deezer|42"_s);
  EXPECT_EQ(preview.sourceId, u"deezer"_s);
  EXPECT_EQ(preview.ref, track.preview);
  EXPECT_EQ(preview.durationMs, 30000);
  EXPECT_TRUE(preview.isrc.isEmpty());
  EXPECT_EQ(preview.artUrl, u"https://e-cdns-images.dzcdn.net/images/cover/0af3/1000x1000-000000-80-0-0.jpg"_s);
}

TEST(DeezerPreview, BigArtOnlyForSizedCataloguePictures) {
  EXPECT_EQ(deezerBigArt(u"https://e-cdns-images.dzcdn.net/images/artist/ab12/56x56-x.jpg"_s),
            u"https://e-cdns-images.dzcdn.net/images/artist/ab12/1000x1000-x.jpg"_s);
  for (const QString& kept : {u"https://example.com/images/cover/ab12/56x56-x.jpg"_s,
                              u"https://e-cdns-images.dzcdn.net/images/cover/ab12/5x56-x.jpg"_s,
                              u"HTTPS://E-CDNS-IMAGES.DZCDN.NET/images/cover/ab12/56x56-x.jpg"_s})
    EXPECT_EQ(deezerBigArt(kept), kept);
}

TEST(DeezerPreview, SignatureHoldsForMoreThanAMinute) {
  EXPECT_TRUE(previewSignatureValid(u"https://c/p?hdnea=exp=1061~acl=/*"_s, 1000));
  EXPECT_FALSE(previewSignatureValid(u"https://c/p?hdnea=exp=1060~acl=/*"_s, 1000));
  EXPECT_FALSE(previewSignatureValid(u"https://c/p?exp=900"_s, 1000));
  EXPECT_FALSE(previewSignatureValid(u"https://c/p.mp3"_s, 1000)) << "no expiry: never valid";
}

DeezerTrack catalogueTrack(qint64 id, bool preview) {
  DeezerTrack track;
  track.id = id;
  track.title = u"Song "_s + QString::number(id);
  if (preview) track.preview = u"https://cdn/"_s + QString::number(id);
  return track;
}

TEST(DeezerPreview, QueueHoldsOnlyPreviewsFromTheTappedSong) {
  const QList<DeezerTrack> chart{catalogueTrack(1, true), catalogueTrack(2, true), catalogueTrack(3, false),
                                 catalogueTrack(4, true), catalogueTrack(5, true)};
  const auto fifth = previewQueueOf(chart, 4);
  ASSERT_TRUE(fifth);
  ASSERT_EQ(fifth->tracks.size(), 4);
  EXPECT_EQ(fifth->start, 3);
  EXPECT_EQ(fifth->tracks[3]->id, u"deezer|5"_s);
  EXPECT_FALSE(previewQueueOf(chart, 2)) << "the tapped song has no preview";
  EXPECT_EQ(previewQueueOf(chart, 9)->start, 0);
  EXPECT_FALSE(previewQueueOf({catalogueTrack(1, false)}, -1));
}

struct ResolveCase {
  std::string name;
  QString id;
  QString ref;
  QString expected;  // empty: refused
  int requests;
};

void PrintTo(const ResolveCase& c, std::ostream* out) { *out << c.name; }

class DeezerPreviewResolve : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(DeezerPreviewResolve, RenewsOnlyExpiringAddresses) {
  test::FakeHttpServer server([](const test::HttpRequest& r) {
    if (r.path == "/track/42")
      return test::HttpResponse{200, "application/json", R"({"id":42,"title":"S","preview":"https://cdn/fresh.mp3"})"};
    return test::HttpResponse{404, "text/plain", "no"};
  });
  DeezerApiOptions options;
  options.addresses.api = server.baseUrl();
  DeezerPreviewSource source(options, [] { return qint64(1000); });
  EXPECT_EQ(source.id(), u"deezer"_s);
  auto track = std::make_shared<Track>();
  track->id = GetParam().id;
  track->ref = GetParam().ref;
  const ResolveResult result = test::await(source.resolvePlayableUri(track));
  if (GetParam().expected.isEmpty()) {
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, ResolveFailure::badReference);
  } else {
    ASSERT_TRUE(result);
    EXPECT_EQ(result->toString(), GetParam().expected);
  }
  EXPECT_EQ(server.requests().size(), GetParam().requests);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeezerPreviewResolve,
    ::testing::Values(
        ResolveCase{"StillValid", u"deezer|42"_s, u"https://cdn/p.mp3?exp=1061"_s, u"https://cdn/p.mp3?exp=1061"_s, 0},
        ResolveCase{"ExpiresInAMinute", u"deezer|42"_s, u"https://cdn/p.mp3?exp=1060"_s, u"https://cdn/fresh.mp3"_s, 1},
        ResolveCase{"NoExpiry", u"deezer|42"_s, u"https://cdn/p.mp3"_s, u"https://cdn/fresh.mp3"_s, 1},
        ResolveCase{"GoneFromTheCatalogue", u"deezer|43"_s, u"https://cdn/p.mp3"_s, u"https://cdn/p.mp3"_s, 1},
        ResolveCase{"LettersForAnId", u"deezer|abc"_s, u"https://cdn/p.mp3"_s, u"https://cdn/p.mp3"_s, 0},
        ResolveCase{"ZeroId", u"deezer|0"_s, u"https://cdn/p.mp3"_s, u"https://cdn/p.mp3"_s, 0},
        ResolveCase{"NotAWebAddress", u"deezer|x"_s, u"file:///etc/passwd"_s, QString(), 0}),
    [](const auto& info) { return info.param.name; });

TEST(DeezerPreview, OffersOnlyTheActionsOfAPreview) {
  const DeezerPreviewSource source(DeezerApiOptions{});
  EXPECT_EQ(source.supportedActions(), (TrackActionSet{TrackAction::queue, TrackAction::playlist, TrackAction::poster,
                                                       TrackAction::share, TrackAction::findElsewhere}));
}

}  // namespace
}  // namespace pylo
