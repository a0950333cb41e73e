#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace pylo {

namespace ButtonRules {
// A round button's glyph: grows with the text but never past 60 % of the circle, never
// below its base size.
double glyphFor(double iconSize, double size, double textScale);
// A stretched text button keeps at most 8 px at its sides, so a long label wraps inside it.
double stretchedSide(double side, bool stretched);
// Two buttons stand side by side when every label's widest word fits in half the width.
bool fitsSideBySide(const QList<double>& widestWords, double width, double gap, double padding);
// The hit square of a round button: the larger of its tap size and its circle.
double hitSide(double tapSize, double size);
}  // namespace ButtonRules

// The kit's rules and the reading context they need, for QML.
class PyloKit : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(double textScale READ textScale WRITE setTextScale NOTIFY textScaleChanged)
  Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY rightToLeftChanged)
 public:
  // No default constructor: QML takes the engine's kit, made by the wiring, from `create`.
  explicit PyloKit(QObject* parent) : QObject(parent) {}
  static PyloKit* create(QQmlEngine* engine, QJSEngine*);

  double textScale() const { return textScale_; }
  void setTextScale(double value);
  bool rightToLeft() const { return rightToLeft_; }
  void setRightToLeft(bool value);

  Q_INVOKABLE double glyphFor(double iconSize, double size) const {
    return ButtonRules::glyphFor(iconSize, size, textScale_);
  }
  Q_INVOKABLE double stretchedSide(double side, bool stretched) const {
    return ButtonRules::stretchedSide(side, stretched);
  }
  Q_INVOKABLE double hitSide(double tapSize, double size) const { return ButtonRules::hitSide(tapSize, size); }
  // The widest word of a text in a font at the current text scale and direction.
  Q_INVOKABLE double widestWord(const QString& text, const QFont& font) const;
  // A section header's top and bottom padding, less what a "more" link takes.
  Q_INVOKABLE double sectionTop(double top, double bottom, bool withMore) const;
  Q_INVOKABLE double sectionBottom(double top, double bottom, bool withMore) const;
  Q_INVOKABLE bool fitsSideBySide(const QStringList& labels, const QFont& font, double width, double gap,
                                  double padding) const;

 signals:
  void textScaleChanged();
  void rightToLeftChanged();

 private:
  double textScale_ = 1;
  bool rightToLeft_ = false;
};

}  // namespace pylo
