#include "ui/pictures/text_pictures.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

namespace pylo {

const QHash<QChar, QString>& textPictures() {
  static const QHash<QChar, QString> pictures = [] {
    QHash<QChar, QString> read;
    QFile file(QStringLiteral(":/pylo/glyphs/in_text.json"));
    if (!file.open(QIODevice::ReadOnly)) return read;
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = table.begin(); it != table.end(); ++it)
      if (it.key().size() == 1) read.insert(it.key()[0], it.value().toString());
    return read;
  }();
  return pictures;
}

QString withTextPictures(const QString& text, const QColor& ink, int px) {
  const QString colour = ink.name(QColor::HexRgb).mid(1);
  QString styled;
  QString words;
  const auto flush = [&] {
    styled += words.toHtmlEscaped();
    words.clear();
  };
  for (const QChar c : text) {
    const auto picture = textPictures().constFind(c);
    if (picture == textPictures().cend()) {
      words += c;
      continue;
    }
    flush();
    styled += QStringLiteral("<img src=\"image://pylo-glyph/%1/%2\" width=\"%3\" height=\"%3\">")
                  .arg(*picture, colour, QString::number(px));
  }
  flush();
  return styled;
}

QImage TextPictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const qsizetype slash = id.lastIndexOf(u'/');
  const QString name = id.left(slash);
  const QColor ink(QStringLiteral("#") + id.mid(slash + 1));
  const QSize side = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(16, 16);
  QImage image(side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QFile file(QStringLiteral(":/pylo/glyphs/") + name + QStringLiteral(".svg"));
  QSvgRenderer picture(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
  if (slash > 0 && picture.isValid() && ink.isValid()) {
    QPainter painter(&image);
    picture.render(&painter, QRectF(QPointF(), side));
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), ink);
  }
  if (size) *size = side;
  return image;
}

}  // namespace pylo
