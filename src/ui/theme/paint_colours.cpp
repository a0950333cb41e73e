#include "ui/theme/paint_colours.h"

#include "core/theme/pylo_colors.h"

namespace pylo {

namespace {

const PaintView::Readers& readers() {
  static const PaintView::Readers all = {
      {"text", [](const PyloPaint& p) { return QVariant(qcolour(p.palette().ink)); }},
      {"label", [](const PyloPaint& p) { return QVariant(qcolour(p.palette().ink)); }},
      {"secondary", [](const PyloPaint& p) { return QVariant(qcolour(p.secondary())); }},
      {"tertiary", [](const PyloPaint& p) { return QVariant(qcolour(p.tertiary())); }},
      {"placeholder", [](const PyloPaint& p) { return QVariant(qcolour(p.placeholder())); }},
      {"quaternary", [](const PyloPaint& p) { return QVariant(qcolour(p.palette().quaternary)); }},
      {"bg", [](const PyloPaint& p) { return QVariant(qcolour(p.palette().page)); }},
      {"surface", [](const PyloPaint& p) { return QVariant(qcolour(p.palette().surface)); }},
      {"surfaceHigh", [](const PyloPaint& p) { return QVariant(qcolour(PaintTokens::surfaceHigh(p))); }},
      {"dragSurface", [](const PyloPaint& p) { return QVariant(qcolour(p.palette().dragSurface)); }},
      {"fill4", [](const PyloPaint& p) { return QVariant(qcolour(p.palette().fill4)); }},
      {"fill6", [](const PyloPaint& p) { return QVariant(qcolour(p.palette().fill6)); }},
      {"fill8", [](const PyloPaint& p) { return QVariant(qcolour(p.fill8())); }},
      {"fill10", [](const PyloPaint& p) { return QVariant(qcolour(p.fill10())); }},
      {"fill12", [](const PyloPaint& p) { return QVariant(qcolour(p.fill12())); }},
      {"fill14", [](const PyloPaint& p) { return QVariant(qcolour(p.palette().fill14)); }},
      {"hairline", [](const PyloPaint& p) { return QVariant(qcolour(PaintTokens::hairline(p))); }},
      {"edge", [](const PyloPaint& p) { return QVariant(qcolour(p.palette().edge)); }},
      {"barrier", [](const PyloPaint& p) { return QVariant(qcolour(p.palette().barrier)); }},
      {"danger", [](const PyloPaint& p) { return QVariant(qcolour(PaintTokens::danger(p))); }},
      {"dangerText", [](const PyloPaint& p) { return QVariant(qcolour(p.dangerText())); }},
      {"onDanger", [](const PyloPaint& p) { return QVariant(qcolour(p.onDanger())); }},
      {"status", [](const PyloPaint& p) { return QVariant(qcolour(p.palette().status)); }},
      {"away", [](const PyloPaint& p) { return QVariant(qcolour(p.palette().away)); }},
      {"offline", [](const PyloPaint& p) { return QVariant(qcolour(p.palette().offline)); }},
      {"onAccent", [](const PyloPaint& p) { return QVariant(qcolour(PyloColors::onAccentOf(p))); }},
      {"card", [](const PyloPaint& p) { return QVariant(qcolour(p.card())); }},
      {"playerPage", [](const PyloPaint& p) { return QVariant(qcolour(p.playerPage())); }},
      {"miniPlayer", [](const PyloPaint& p) { return QVariant(qcolour(p.miniPlayer())); }},
      {"navBar", [](const PyloPaint& p) { return QVariant(qcolour(p.navBar())); }},
      {"toast", [](const PyloPaint& p) { return QVariant(qcolour(p.toast())); }},
      {"toastHover", [](const PyloPaint& p) { return QVariant(qcolour(p.toastHover())); }},
      {"isLight", [](const PyloPaint& p) { return QVariant(!p.isDark()); }},
      {"highContrast", [](const PyloPaint& p) { return QVariant(p.highContrast()); }},
      {"backgroundScrim", [](const PyloPaint& p) { return QVariant(p.palette().scrim); }},
      {"rowPad", [](const PyloPaint& p) { return QVariant(p.rowPad()); }},
      {"shadowLost", [](const PyloPaint& p) { return QVariant(p.shadowLost()); }},
      {"shadowFloat", [](const PyloPaint& p) { return QVariant(shadowList(p.palette().shadowFloat)); }},
      {"shadowSheet", [](const PyloPaint& p) { return QVariant(shadowList(p.palette().shadowSheet)); }},
      {"shadowCard", [](const PyloPaint& p) { return QVariant(shadowList(p.cardShadow())); }},
      {"headingFamily", [](const PyloPaint& p) { return QVariant(p.headingFamily().value_or(QString())); }},
      {"bodyFamily", [](const PyloPaint& p) { return QVariant(p.bodyFamily().value_or(QString())); }},
  };
  return all;
}

}  // namespace

QVariantList shadowList(const PyloShadows& shadows) {
  QVariantList list;
  for (const PyloBoxShadow& shadow : shadows) {
    list.append(QVariantMap{{QStringLiteral("color"), qcolour(shadow.colour)},
                            {QStringLiteral("blur"), shadow.blur},
                            {QStringLiteral("spread"), shadow.spread},
                            {QStringLiteral("dx"), shadow.dx},
                            {QStringLiteral("dy"), shadow.dy}});
  }
  return list;
}

PaintColours::PaintColours(QObject* parent) : PaintView(readers(), parent) {
  connect(this, &PaintView::paintChanged, this, &PaintColours::renewOps);
}

void PaintColours::renewOps() {
  PyloPaintOps* old = ops_;
  ops_ = new PyloPaintOps(sharedPaint(), this);
  emit opsChanged();
  if (old) old->deleteLater();
}

}  // namespace pylo
