#pragma once

#include <QFont>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "ui/theme/paint_colours.h"

class QQmlEngine;
class QJSEngine;

namespace pylo {

// Keeps a view on the current paint as the current theme, its flags or its fonts change.
void followCurrentPaint(PaintView* view);

// The current theme's colours, as one QML engine reads them.
class PyloColorsQml : public PaintColours {
  Q_OBJECT
  QML_NAMED_ELEMENT(PyloColors)
  QML_SINGLETON
 public:
  // No default constructor: QML takes the engine's colours, made by the wiring, from `create`.
  explicit PyloColorsQml(QObject* parent);
  static PyloColorsQml* create(QQmlEngine* engine, QJSEngine*);
};

// The current theme's type scale; colours come from PyloColors (title and display in `text`,
// the eyebrow in `tertiary`).
class PyloTypeQml : public PaintView {
  Q_OBJECT
  QML_NAMED_ELEMENT(PyloType)
  QML_SINGLETON
  Q_PROPERTY(QFont title READ title NOTIFY titleChanged)
  Q_PROPERTY(QFont display READ display NOTIFY displayChanged)
  Q_PROPERTY(QFont headline READ headline NOTIFY headlineChanged)
  Q_PROPERTY(QFont row READ row NOTIFY rowChanged)
  Q_PROPERTY(QFont eyebrow READ eyebrow NOTIFY eyebrowChanged)
  Q_PROPERTY(QFont body READ body NOTIFY bodyChanged)
  Q_PROPERTY(QFont caption READ caption NOTIFY captionChanged)
  Q_PROPERTY(QString brand READ brand NOTIFY brandChanged)
 public:
  explicit PyloTypeQml(QObject* parent = nullptr);
  QFont title() const { return font("title"); }
  QFont display() const { return font("display"); }
  QFont headline() const { return font("headline"); }
  QFont row() const { return font("row"); }
  QFont eyebrow() const { return font("eyebrow"); }
  QFont body() const { return font("body"); }
  QFont caption() const { return font("caption"); }
  QString brand() const { return value("brand").toString(); }

 signals:
  void titleChanged();
  void displayChanged();
  void headlineChanged();
  void rowChanged();
  void eyebrowChanged();
  void bodyChanged();
  void captionChanged();
  void brandChanged();

 private:
  QFont font(const char* name) const { return value(name).value<QFont>(); }
};

// The current theme's corner radii.
class PyloRadiusQml : public PaintView {
  Q_OBJECT
  QML_NAMED_ELEMENT(PyloRadius)
  QML_SINGLETON
  Q_PROPERTY(double chip READ chip NOTIFY chipChanged)
  Q_PROPERTY(double thumb READ thumb NOTIFY thumbChanged)
  Q_PROPERTY(double control READ control NOTIFY controlChanged)
  Q_PROPERTY(double tile READ tile NOTIFY tileChanged)
  Q_PROPERTY(double card READ card NOTIFY cardChanged)
  Q_PROPERTY(double sheet READ sheet NOTIFY sheetChanged)
 public:
  explicit PyloRadiusQml(QObject* parent = nullptr);
  double chip() const { return value("chip").toDouble(); }
  double thumb() const { return value("thumb").toDouble(); }
  double control() const { return value("control").toDouble(); }
  double tile() const { return value("tile").toDouble(); }
  double card() const { return value("card").toDouble(); }
  double sheet() const { return value("sheet").toDouble(); }
  Q_INVOKABLE double mark(double size) const;

 signals:
  void chipChanged();
  void thumbChanged();
  void controlChanged();
  void tileChanged();
  void cardChanged();
  void sheetChanged();
};

class PyloSpaceQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(PyloSpace)
  QML_SINGLETON
 public:
  using QObject::QObject;
  // {left, top, right, bottom} of a screen header below the given top inset.
  Q_INVOKABLE QVariantMap header(double topInset = 0, double bottom = 0) const;
};

class PyloOnDarkQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(PyloOnDark)
  QML_SINGLETON
 public:
  using QObject::QObject;
  Q_INVOKABLE QColor dim(double alpha) const;
  Q_INVOKABLE QColor accentText(const QColor& c) const;
};

}  // namespace pylo
