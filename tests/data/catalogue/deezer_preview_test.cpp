#include "data/catalogue/deezer_preview.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pylo
