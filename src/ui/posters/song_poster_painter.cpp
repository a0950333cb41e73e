#include "ui/posters/song_poster_painter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

#include "core/text/letter_case.h"
#include "ui/posters/qr_code.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr double kEdge = 32;
constexpr double kWidth = 480 - 2 * kEdge;

QFont posterFont(double pixels, int weight, double spacing) {
  QFont font(u"Outfit"_s);
  font.setPixelSize(std::max(1, int(std::lround(pixels))));
  font.setWeight(QFont::Weight(weight));
  font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  return font;
}

QColor colourOf(Argb c) { return QColor::fromRgba(c); }

// One line of text at `x`, its top at `top`; gives the line's height.
double drawLine(QPainter& painter, const QString& text, const QFont& font, Argb colour, double x, double top,
                double width, Qt::Alignment align = Qt::AlignLeft) {
  const QFontMetricsF metrics(font);
  const QString shown = metrics.elidedText(text, Qt::ElideRight, width);
  painter.setFont(font);
  painter.setPen(colourOf(colour));
  painter.drawText(QRectF(x, top, width, metrics.height()), int(align | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
  return metrics.height();
}

// The title, with the year flowing after it like one more word; gives the block's height.
double drawTitle(QPainter& painter, const QString& title, const QString& year, Argb ink, Argb accent, double top) {
  const QFont titleFont = posterFont(29, 700, 0.58);
  QFont yearFont = posterFont(29, 400, 0.58);
  QString text = title;
  QList<QTextLayout::FormatRange> formats;
  if (!year.isEmpty()) {
    QTextCharFormat gap;
    gap.setFont(titleFont);
    gap.setFontWordSpacing(13 - QFontMetricsF(titleFont).horizontalAdvance(u' '));
    formats.append({int(text.size()), 1, gap});
    QTextCharFormat yearFormat;
    yearFormat.setFont(yearFont);
    yearFormat.setForeground(colourOf(accent));
    formats.append({int(text.size()) + 1, int(year.size()), yearFormat});
    text += u' ' + year;
  }
  QTextLayout layout(text, titleFont);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.setFormats(formats);
  const double lineHeight = 29 * 1.05;
  layout.beginLayout();
  double y = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(kWidth);
    line.setPosition(QPointF(0, y));
    y += std::max(lineHeight, line.height()) + 2;
  }
  layout.endLayout();
  painter.setPen(colourOf(ink));
  layout.draw(&painter, QPointF(kEdge, top));
  return y - 2;
}

void drawArt(QPainter& painter, const PosterPictures& pictures, const ArtGradient& gradient, Argb ink,
             const QRectF& box) {
  painter.setPen(QPen(colourOf(ink), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
  const QRectF inner = box.adjusted(8, 8, -8, -8);
  painter.save();
  painter.setClipRect(inner);
  if (pictures.art.isNull()) {
    QLinearGradient fill(inner.topLeft(), inner.bottomRight());
    fill.setColorAt(0, colourOf(gradient.first));
    fill.setColorAt(1, colourOf(gradient.second));
    painter.fillRect(inner, fill);
  } else {
    const QSizeF picture = pictures.art.size();
    QSizeF shown = picture;
    if (pictures.artCovers)
      shown = picture.scaled(inner.size(), Qt::KeepAspectRatioByExpanding);
    else if (picture.width() > inner.width() || picture.height() > inner.height())
      shown = picture.scaled(inner.size(), Qt::KeepAspectRatio);
    const QRectF target(inner.center() - QPointF(shown.width() / 2, shown.height() / 2), shown);
    painter.drawImage(target, pictures.art);
  }
  painter.restore();
}

}  // namespace

void paintSongPoster(QPainter& painter, const SongPosterSpec& spec, const PosterDerived& d,
                     const PosterPictures& pictures, const QString& displayLanguage) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF page(QPointF(0, 0), kPosterSize);
  painter.fillRect(page, colourOf(d.backgroundColor));
  if (!pictures.photo.isNull()) {
    painter.save();
    painter.setOpacity(std::clamp(spec.photoOpacity, 0.0, 1.0));
    QSizeF shown = pictures.photo.size();
    if (shown.width() > page.width() || shown.height() > page.height()) shown.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(page.center() - QPointF(shown.width() / 2, shown.height() / 2), shown), pictures.photo);
    painter.restore();
  }

  const QString songLanguage =
      songCaseLanguage({spec.title, spec.artist, spec.album, spec.genre, spec.tags});
  const QString name = spec.listenerName.trimmed();
  const bool showName = spec.showName && !name.isEmpty();
  const bool showPlays = spec.showPlays && spec.plays > 0;
  const qint64 seconds = std::max<qint64>(0, spec.durationSeconds);
  double y = kEdge;

  if (showName || showPlays) {
    const QFont nameFont = posterFont(11.5, 600, 0.92);
    double height = QFontMetricsF(nameFont).height();
    if (showPlays) {
      const QFont wordFont = posterFont(11.5, 500, 0.92);
      const QString count = QString::number(spec.plays) + u' ';
      const double wordWidth = QFontMetricsF(wordFont).horizontalAdvance(spec.playsWord);
      const double countWidth = QFontMetricsF(nameFont).horizontalAdvance(count);
      drawLine(painter, spec.playsWord, wordFont, d.subColor, kEdge + kWidth - wordWidth, y, wordWidth + 1);
      drawLine(painter, count, nameFont, d.inkColor, kEdge + kWidth - wordWidth - countWidth, y, countWidth + 1);
      if (showName)
        drawLine(painter, upperIn(name, displayLanguage), nameFont, d.inkColor, kEdge, y,
                 kWidth - wordWidth - countWidth - 12);
    } else {
      drawLine(painter, upperIn(name, displayLanguage), nameFont, d.inkColor, kEdge, y, kWidth);
    }
    y += height + 16;
  }

  if (spec.showArt) {
    drawArt(painter, pictures, d.gradient, d.inkColor, QRectF((480 - 336) / 2.0, y, 336, 336));
    y += 336 + 16;
  }

  if (spec.showTicks && seconds > 0 && !d.ticks.isEmpty()) {
    const int n = int(d.ticks.size());
    for (int i = 0; i < n; ++i) {
      const double x = n == 1 ? kEdge : kEdge + i * (kWidth - 1) / (n - 1);
      const bool major = d.ticks[i].major;
      const double height = major ? 10 : 6;
      painter.fillRect(QRectF(x, y + 10 - height, 1, height), colourOf(major ? d.accentColor : d.subColor));
    }
    y += 10 + 16;
  }

  const QString title = spec.title.trimmed();
  const bool showTitle = spec.showTitle && !title.isEmpty();
  const bool showNumber = spec.showNumber && (spec.trackNumber > 0 || !spec.numberOverride.trimmed().isEmpty());
  if (showNumber) {
    const QFont ghost = posterFont(110, 700, -2.2);
    const double width = QFontMetricsF(ghost).horizontalAdvance(d.numberText);
    painter.save();
    painter.setOpacity(0.06);
    painter.setFont(ghost);
    painter.setPen(colourOf(d.inkColor));
    painter.drawText(QRectF(kEdge + kWidth + 4 - width, y - 38, width + 8, 110), Qt::AlignLeft | Qt::AlignTop,
                     d.numberText);
    painter.restore();
  }
  if (showTitle) {
    const QString year = spec.showYear && spec.year != 0 ? d.yearText : QString();
    y += drawTitle(painter, upperIn(title, songLanguage), year, d.inkColor, d.accentColor, y);
  }

  const std::optional<QrCode> code = spec.showQr ? QrCode::encode(d.link.toEncoded()) : std::nullopt;
  // At least 1.2 px a module, so that a long link stays readable at every export size.
  const double qrSide = code ? std::clamp(code->modulesWithQuietZone() * 1.2, 54.0, 120.0) : 0;
  const double bottom = 720 - kEdge;
  const double qrTop = bottom - qrSide;

  struct Fact {
    bool shown;
    QString label, value;
  };
  const QList<Fact> facts{
      {spec.showArtist && !spec.artist.trimmed().isEmpty(), spec.artistLabel, spec.artist.trimmed()},
      {spec.showAlbum && !spec.album.trimmed().isEmpty(), spec.albumLabel, spec.album.trimmed()},
      {spec.showGenre && !spec.genre.trimmed().isEmpty(), spec.genreLabel, spec.genre.trimmed()},
      {spec.showDuration && seconds > 0, spec.durationLabel, d.durationText},
      {spec.showFormat && !spec.format.trimmed().isEmpty(), spec.formatLabel, spec.format.trimmed()},
      {spec.showTags && !d.tagsText.isEmpty(), spec.tagsLabel, d.tagsText},
  };
  const QFont labelFont = posterFont(11, 500, 0.44);
  const QFont valueFont = posterFont(11, 600, 0.88);
  bool firstFact = true;
  for (const Fact& fact : facts) {
    if (!fact.shown) continue;
    y += firstFact ? 16 : 8;
    firstFact = false;
    QString value = fact.value;
    if (songLanguage == u"tr" || songLanguage == u"az") value.replace(u'i', u'\u0130');
    const double valueX = kEdge + 92 + 16;
    const double rowHeight = QFontMetricsF(valueFont).height();
    // A row beside the QR code stops short of it.
    const double valueWidth = code && y + rowHeight > qrTop ? kEdge + kWidth - qrSide - 12 - valueX : kWidth - 92 - 16;
    drawLine(painter, lowerLabelIn(fact.label, displayLanguage), labelFont, d.subColor, kEdge, y, 92);
    y += drawLine(painter, upperIn(value, songLanguage), valueFont, d.inkColor, valueX, y, valueWidth);
  }

  // The bottom row: the catalogue line and the QR code, at the bottom edge.
  const bool showCatalog = spec.showCatalog && !d.catalogText.isEmpty();
  if (code) {
    const bool inkIsDark = colour::luminance(d.inkColor) < colour::luminance(d.backgroundColor);
    const Argb dark = inkIsDark ? colour::opaque(d.inkColor) : colour::opaque(d.backgroundColor);
    const Argb light = inkIsDark ? colour::opaque(d.backgroundColor) : colour::opaque(d.inkColor);
    paintQrCode(painter, *code, QRectF(kEdge + kWidth - qrSide, bottom - qrSide, qrSide, qrSide), dark, light);
  }
  if (showCatalog) {
    const QFont catalogFont = posterFont(10, 500, 1.5);
    const double height = QFontMetricsF(catalogFont).height();
    drawLine(painter, d.catalogText, catalogFont, d.subColor, kEdge, bottom - height, kWidth - qrSide - 12);
  }

  if (spec.showSpine && !d.spineText.isEmpty()) {
    const QFont spineFont = posterFont(9, 500, 1.8);
    painter.save();
    painter.translate(480 - 22, 46);
    painter.rotate(90);
    drawLine(painter, upperIn(d.spineText, displayLanguage), spineFont, d.subColor, 0, 0, 720 - 46 - 60);
    painter.restore();
  }

  if (spec.showFrame) {
    painter.setPen(QPen(colourOf(d.inkColor), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(page.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.drawRect(page.adjusted(8.5, 8.5, -8.5, -8.5));
  }
}

QImage renderSongPoster(const SongPosterSpec& spec, const PosterDerived& derived, const PosterPictures& pictures,
                        const QString& displayLanguage, double ratio) {
  const QSize pixels(int(std::ceil(kPosterSize.width() * ratio - 1e-6)), int(std::ceil(kPosterSize.height() * ratio - 1e-6)));
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.scale(pixels.width() / kPosterSize.width(), pixels.height() / kPosterSize.height());
  paintSongPoster(painter, spec, derived, pictures, displayLanguage);
  painter.end();
  return image;
}

}  // namespace pylo
