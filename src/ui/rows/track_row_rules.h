#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace pylo {

// What a song row shows and where a click on its parts goes, for both its forms: the list
// row and the row of the song table.
namespace TrackRowRules {

// The second line: the caller's subtitle, else "artist · album".
QString secondLine(const QString& subtitle, const QString& artist, const QString& album);
// The list row's time: "m:ss", nothing for a song without a length.
QString listTime(qint64 durationMs);
// The table's time: "m:ss", an en dash for a song without a length.
QString tableTime(qint64 durationMs);

// The title takes a second line once the text scale grows the row's type by more than 1.3.
int titleLines(double textScale);

enum class Trailing { given, bars, time };
Trailing trailingFor(bool hasTrailing, bool current);

// The list row keeps 12 px at its end beside the menu button, 24 px without one.
double listEndPadding(bool hasMore);

// The menu button's target around a 16 px glyph grown by the text scale.
struct Target {
  double width = 0;
  double height = 0;
};
Target moreTarget(double textScale);

// The table's six cells over a row's inner width: title (flex 5), a 16 px gap, album (flex
// 3), like 44 px, time 64 px, end 44 px. Headers lay out with the same cells.
struct TableCells {
  double titleX = 0, titleWidth = 0;
  double albumX = 0, albumWidth = 0;
  double likeX = 0;
  double timeX = 0;
  double endX = 0;
};
inline constexpr double gapCell = 16;
inline constexpr double likeCell = 44;
inline constexpr double timeCell = 64;
inline constexpr double endCell = 44;
TableCells tableCells(double width);

// Where the menu button leads: the owner's menu (`more`), or the context menu at the row's
// bottom edge, 24 px in from its end, which the desktop form uses once the row is laid out.
enum class MenuTap { more, contextAtEdge };
MenuTap menuTapFor(bool desktop, bool laidOut);

}  // namespace TrackRowRules

// The row's rules for QML.
class TrackRowLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  enum Trailing { Given = int(TrackRowRules::Trailing::given), Bars, Time };
  Q_ENUM(Trailing)

  using QObject::QObject;
  static TrackRowLook* create(QQmlEngine*, QJSEngine*) { return new TrackRowLook; }

  Q_INVOKABLE static QString secondLine(const QString& subtitle, const QString& artist, const QString& album) {
    return TrackRowRules::secondLine(subtitle, artist, album);
  }
  Q_INVOKABLE static QString listTime(double durationMs) { return TrackRowRules::listTime(qint64(durationMs)); }
  Q_INVOKABLE static QString tableTime(double durationMs) { return TrackRowRules::tableTime(qint64(durationMs)); }
  Q_INVOKABLE static int titleLines(double textScale) { return TrackRowRules::titleLines(textScale); }
  Q_INVOKABLE static int trailing(bool hasTrailing, bool current) {
    return int(TrackRowRules::trailingFor(hasTrailing, current));
  }
  Q_INVOKABLE static double listEndPadding(bool hasMore) { return TrackRowRules::listEndPadding(hasMore); }
  Q_INVOKABLE static double moreWidth(double textScale) { return TrackRowRules::moreTarget(textScale).width; }
  Q_INVOKABLE static double moreHeight(double textScale) { return TrackRowRules::moreTarget(textScale).height; }
  // [titleX, titleWidth, albumX, albumWidth, likeX, timeX, endX]
  Q_INVOKABLE static QVariantList tableCells(double width);
  // "More options for Title"
  Q_INVOKABLE static QString moreLabel(const QString& title);
  // Whether the menu button opens the context menu at the row's edge (else the owner's menu).
  Q_INVOKABLE static bool menuAtEdge(bool desktop, bool laidOut) {
    return TrackRowRules::menuTapFor(desktop, laidOut) == TrackRowRules::MenuTap::contextAtEdge;
  }
};

}  // namespace pylo
