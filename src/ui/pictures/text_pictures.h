#pragma once

#include <QColor>
#include <QHash>
#include <QQuickImageProvider>
#include <QString>

namespace pylo {

// Characters of the catalogue's texts that the kit draws as its own pictures inside the
// words (the player's skip buttons), as no font the app requires has them: character to the
// name of a picture in glyphs/ ("glyphs/in_text.json").
const QHash<QChar, QString>& textPictures();

// The text for a Text in StyledText form: its words escaped, each character of
// `textPictures` put in as its picture `px` high in `ink`.
QString withTextPictures(const QString& text, const QColor& ink, int px);

// "image://pylo-glyph/<name>/<rrggbb>": the picture "glyphs/<name>.svg" in that colour, at
// the asked size (16 px square when none is asked). Pictures are read afresh on each request,
// which may come from a loader thread.
class TextPictureProvider : public QQuickImageProvider {
 public:
  TextPictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace pylo
