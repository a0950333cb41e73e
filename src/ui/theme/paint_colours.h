#pragma once

#include <QtQml/qqmlregistration.h>

#include "ui/theme/paint_view.h"

namespace pylo {

// Box shadows for QML: one {color, blur, spread, dx, dy} map per shadow.
QVariantList shadowList(const PyloShadows& shadows);

// The operations of one paint, for bindings: a new paint is a new object, so a binding that
// calls one of these is evaluated again when the paint changes.
class PyloPaintOps : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
 public:
  PyloPaintOps(std::shared_ptr<const PyloPaint> paint, QObject* parent) : QObject(parent), paint_(std::move(paint)) {}
  Q_INVOKABLE QColor dim(double x) const { return qcolour(paint_->dim(x)); }
  Q_INVOKABLE QColor accentFor(const QColor& c) const { return qcolour(paint_->accentFor(argbOf(c))); }
  Q_INVOKABLE QColor accentText(const QColor& c) const { return qcolour(paint_->accentText(argbOf(c))); }
  Q_INVOKABLE QColor accentGlyph(const QColor& c) const { return qcolour(paint_->accentGlyph(argbOf(c))); }
  Q_INVOKABLE QColor inkOn(const QColor& c) const { return qcolour(paint_->inkOn(argbOf(c))); }
  Q_INVOKABLE QColor wash(const QColor& c, double strength) const { return qcolour(paint_->wash(argbOf(c), strength)); }
  Q_INVOKABLE QColor tintSurface(const QColor& c) const { return qcolour(paint_->tintSurface(argbOf(c))); }
  Q_INVOKABLE QColor pageOf(bool light) const { return qcolour(paint_->pageOf(light ? Brightness::light : Brightness::dark)); }
  Q_INVOKABLE QColor raisedOf(bool light) const { return qcolour(paint_->raisedOf(light ? Brightness::light : Brightness::dark)); }
  // The theme's glow in that colour, in the form of the shadow lists below.
  Q_INVOKABLE QVariantList glow(const QColor& c) const { return shadowList(paint_->glowShadow(argbOf(c))); }
  Q_INVOKABLE QColor readableOn(const QColor& ground, const QColor& c, double min = 4.5) const {
    return qcolour(PyloPaint::readableOn(argbOf(ground), argbOf(c), min));
  }
  // The colour taken a share `t` of the way to black.
  Q_INVOKABLE QColor accentDeep(const QColor& c, double t) const { return qcolour(PyloPaint::accentDeep(argbOf(c), t)); }

 private:
  std::shared_ptr<const PyloPaint> paint_;
};

// The colours of one paint as QML reads them.
class PaintColours : public PaintView {
  Q_OBJECT
  QML_NAMED_ELEMENT(PyloPaintColours)
  QML_UNCREATABLE("read through PyloColors or PyloThemeScope")
  Q_PROPERTY(QColor text READ text NOTIFY textChanged)
  Q_PROPERTY(QColor label READ label NOTIFY labelChanged)
  Q_PROPERTY(QColor secondary READ secondary NOTIFY secondaryChanged)
  Q_PROPERTY(QColor tertiary READ tertiary NOTIFY tertiaryChanged)
  Q_PROPERTY(QColor placeholder READ placeholder NOTIFY placeholderChanged)
  Q_PROPERTY(QColor quaternary READ quaternary NOTIFY quaternaryChanged)
  Q_PROPERTY(QColor bg READ bg NOTIFY bgChanged)
  Q_PROPERTY(QColor surface READ surface NOTIFY surfaceChanged)
  Q_PROPERTY(QColor surfaceHigh READ surfaceHigh NOTIFY surfaceHighChanged)
  Q_PROPERTY(QColor dragSurface READ dragSurface NOTIFY dragSurfaceChanged)
  Q_PROPERTY(QColor fill4 READ fill4 NOTIFY fill4Changed)
  Q_PROPERTY(QColor fill6 READ fill6 NOTIFY fill6Changed)
  Q_PROPERTY(QColor fill8 READ fill8 NOTIFY fill8Changed)
  Q_PROPERTY(QColor fill10 READ fill10 NOTIFY fill10Changed)
  Q_PROPERTY(QColor fill12 READ fill12 NOTIFY fill12Changed)
  Q_PROPERTY(QColor fill14 READ fill14 NOTIFY fill14Changed)
  Q_PROPERTY(QColor hairline READ hairline NOTIFY hairlineChanged)
  Q_PROPERTY(QColor edge READ edge NOTIFY edgeChanged)
  Q_PROPERTY(QColor barrier READ barrier NOTIFY barrierChanged)
  Q_PROPERTY(QColor danger READ danger NOTIFY dangerChanged)
  Q_PROPERTY(QColor dangerText READ dangerText NOTIFY dangerTextChanged)
  Q_PROPERTY(QColor onDanger READ onDanger NOTIFY onDangerChanged)
  Q_PROPERTY(QColor status READ status NOTIFY statusChanged)
  Q_PROPERTY(QColor away READ away NOTIFY awayChanged)
  Q_PROPERTY(QColor offline READ offline NOTIFY offlineChanged)
  Q_PROPERTY(QColor onAccent READ onAccent NOTIFY onAccentChanged)
  Q_PROPERTY(QColor card READ card NOTIFY cardChanged)
  Q_PROPERTY(QColor playerPage READ playerPage NOTIFY playerPageChanged)
  Q_PROPERTY(QColor miniPlayer READ miniPlayer NOTIFY miniPlayerChanged)
  Q_PROPERTY(QColor navBar READ navBar NOTIFY navBarChanged)
  Q_PROPERTY(QColor toast READ toast NOTIFY toastChanged)
  Q_PROPERTY(QColor toastHover READ toastHover NOTIFY toastHoverChanged)
  Q_PROPERTY(bool isLight READ isLight NOTIFY isLightChanged)
  Q_PROPERTY(bool highContrast READ highContrast NOTIFY highContrastChanged)
  Q_PROPERTY(double backgroundScrim READ backgroundScrim NOTIFY backgroundScrimChanged)
  Q_PROPERTY(double rowPad READ rowPad NOTIFY rowPadChanged)
  Q_PROPERTY(bool shadowLost READ shadowLost NOTIFY shadowLostChanged)
  // Box shadows as lists of {color, blur, spread, dx, dy}, for the kit's BoxShadow.
  Q_PROPERTY(QVariantList shadowFloat READ shadowFloat NOTIFY shadowFloatChanged)
  Q_PROPERTY(QVariantList shadowSheet READ shadowSheet NOTIFY shadowSheetChanged)
  Q_PROPERTY(QVariantList shadowCard READ shadowCard NOTIFY shadowCardChanged)
  Q_PROPERTY(QString headingFamily READ headingFamily NOTIFY headingFamilyChanged)
  Q_PROPERTY(QString bodyFamily READ bodyFamily NOTIFY bodyFamilyChanged)
  Q_PROPERTY(pylo::PyloPaintOps* ops READ ops NOTIFY opsChanged)
 public:
  explicit PaintColours(QObject* parent = nullptr);
  QColor text() const { return colour("text"); }
  QColor label() const { return colour("label"); }
  QColor secondary() const { return colour("secondary"); }
  QColor tertiary() const { return colour("tertiary"); }
  QColor placeholder() const { return colour("placeholder"); }
  QColor quaternary() const { return colour("quaternary"); }
  QColor bg() const { return colour("bg"); }
  QColor surface() const { return colour("surface"); }
  QColor surfaceHigh() const { return colour("surfaceHigh"); }
  QColor dragSurface() const { return colour("dragSurface"); }
  QColor fill4() const { return colour("fill4"); }
  QColor fill6() const { return colour("fill6"); }
  QColor fill8() const { return colour("fill8"); }
  QColor fill10() const { return colour("fill10"); }
  QColor fill12() const { return colour("fill12"); }
  QColor fill14() const { return colour("fill14"); }
  QColor hairline() const { return colour("hairline"); }
  QColor edge() const { return colour("edge"); }
  QColor barrier() const { return colour("barrier"); }
  QColor danger() const { return colour("danger"); }
  QColor dangerText() const { return colour("dangerText"); }
  QColor onDanger() const { return colour("onDanger"); }
  QColor status() const { return colour("status"); }
  QColor away() const { return colour("away"); }
  QColor offline() const { return colour("offline"); }
  QColor onAccent() const { return colour("onAccent"); }
  QColor card() const { return colour("card"); }
  QColor playerPage() const { return colour("playerPage"); }
  QColor miniPlayer() const { return colour("miniPlayer"); }
  QColor navBar() const { return colour("navBar"); }
  QColor toast() const { return colour("toast"); }
  QColor toastHover() const { return colour("toastHover"); }
  bool isLight() const { return value("isLight").toBool(); }
  bool highContrast() const { return value("highContrast").toBool(); }
  double backgroundScrim() const { return value("backgroundScrim").toDouble(); }
  double rowPad() const { return value("rowPad").toDouble(); }
  bool shadowLost() const { return value("shadowLost").toBool(); }
  QVariantList shadowFloat() const { return value("shadowFloat").toList(); }
  QVariantList shadowSheet() const { return value("shadowSheet").toList(); }
  QVariantList shadowCard() const { return value("shadowCard").toList(); }
  QString headingFamily() const { return value("headingFamily").toString(); }
  QString bodyFamily() const { return value("bodyFamily").toString(); }
  PyloPaintOps* ops() const { return ops_; }

 signals:
  void textChanged();
  void labelChanged();
  void secondaryChanged();
  void tertiaryChanged();
  void placeholderChanged();
  void quaternaryChanged();
  void bgChanged();
  void surfaceChanged();
  void surfaceHighChanged();
  void dragSurfaceChanged();
  void fill4Changed();
  void fill6Changed();
  void fill8Changed();
  void fill10Changed();
  void fill12Changed();
  void fill14Changed();
  void hairlineChanged();
  void edgeChanged();
  void barrierChanged();
  void dangerChanged();
  void dangerTextChanged();
  void onDangerChanged();
  void statusChanged();
  void awayChanged();
  void offlineChanged();
  void onAccentChanged();
  void cardChanged();
  void playerPageChanged();
  void miniPlayerChanged();
  void navBarChanged();
  void toastChanged();
  void toastHoverChanged();
  void isLightChanged();
  void highContrastChanged();
  void backgroundScrimChanged();
  void rowPadChanged();
  void shadowLostChanged();
  void shadowFloatChanged();
  void shadowSheetChanged();
  void shadowCardChanged();
  void headingFamilyChanged();
  void bodyFamilyChanged();
  void opsChanged();

 private:
  void renewOps();
  PyloPaintOps* ops_ = nullptr;
};

}  // namespace pylo
