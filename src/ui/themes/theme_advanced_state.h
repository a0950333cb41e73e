#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "core/theme/pylo_theme.h"
#include "core/theme/theme_studio.h"

namespace pylo {

class ThemeEditorState;

// The theme editor's advanced mode: every colour token of the palette being edited, the
// inks, faces, shape, glass, player look and background, each section with its reset, and
// "Reset all" and "Copy as text". It keeps nothing of its own: everything is read from the
// editor's draft and every change goes through the editor's edit.
class ThemeAdvancedState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the theme editor")
  // The twelve section names in order; `sections` holds what each shows.
  Q_PROPERTY(QStringList sectionNames READ sectionNames CONSTANT)
  // {name, title, resettable, rows}; rows of a colour section are
  // {name, label, colour, detail, set, clearable}.
  Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
  // {key ("light", "dark"), label, colour, detail}
  Q_PROPERTY(QVariantList inks READ inks NOTIFY changed)
  // {key ("heading", "body"), label, options [{id, label}], selected, missing}
  Q_PROPERTY(QVariantList faces READ faces NOTIFY changed)
  Q_PROPERTY(QString density READ density NOTIFY changed)
  Q_PROPERTY(QString cardStyle READ cardStyle NOTIFY changed)
  Q_PROPERTY(double glow READ glow NOTIFY changed)
  Q_PROPERTY(QString glowText READ glowText NOTIFY changed)
  Q_PROPERTY(double frost READ frost NOTIFY changed)
  Q_PROPERTY(double frostFrom READ frostFrom NOTIFY changed)
  Q_PROPERTY(QString frostText READ frostText NOTIFY changed)
  Q_PROPERTY(QString artShape READ artShape NOTIFY changed)
  Q_PROPERTY(bool artShadow READ artShadow NOTIFY changed)
  Q_PROPERTY(bool coverGlow READ coverGlow NOTIFY changed)
  // {index (-1 for none), label, colours, selected}
  Q_PROPERTY(QVariantList backgrounds READ backgrounds NOTIFY changed)
  Q_PROPERTY(bool hasGradient READ hasGradient NOTIFY changed)
  Q_PROPERTY(bool gradientMoving READ gradientMoving NOTIFY changed)
 public:
  ThemeAdvancedState(ThemeEditorState& editor, QObject* parent = nullptr);

  static QString sectionName(ThemeSection section);
  // What an unset override shows: the colour the theme's paint gives that surface.
  static Argb fallbackOf(const PyloTheme& theme, Brightness brightness, const QString& token);
  static QString glowTextOf(double alpha);

  QStringList sectionNames() const;
  QVariantList sections() const;
  QVariantList inks() const;
  QVariantList faces() const;
  QString density() const;
  QString cardStyle() const;
  double glow() const;
  QString glowText() const { return glowTextOf(glow()); }
  double frost() const;
  double frostFrom() const;
  QString frostText() const;
  QString artShape() const;
  bool artShadow() const;
  bool coverGlow() const;
  QVariantList backgrounds() const;
  bool hasGradient() const;
  bool gradientMoving() const;

  Q_INVOKABLE void resetSection(const QString& name);
  // Asks first; keeps the id, name, author, base and variants.
  Q_INVOKABLE void resetAll();
  Q_INVOKABLE void copyAsText();
  Q_INVOKABLE void pickToken(const QString& name);
  Q_INVOKABLE void clearToken(const QString& name);
  Q_INVOKABLE void pickInk(bool light);
  // A face id; "elsewhere" (the picked font) changes nothing.
  Q_INVOKABLE void chooseFace(bool heading, const QString& id);
  Q_INVOKABLE void chooseDensity(const QString& name);
  Q_INVOKABLE void chooseCardStyle(const QString& name);
  Q_INVOKABLE void setGlow(double alpha);
  Q_INVOKABLE void setFrost(double value);
  Q_INVOKABLE void chooseArtShape(const QString& name);
  Q_INVOKABLE void toggleArtShadow();
  Q_INVOKABLE void toggleCoverGlow();
  // -1 for none, else a gradient preset, which keeps the current movement.
  Q_INVOKABLE void chooseBackground(int index);
  Q_INVOKABLE void toggleMotion();

 signals:
  void changed();

 private:
  const PyloTheme& draft() const;
  QVariantList tokenRows(ThemeSection section) const;
  QVariantMap faceChoice(bool heading) const;
  void editLook(const PyloPlayerLook& look);
  void refresh();

  ThemeEditorState& editor_;
  // Every section delegate reads the list, so it is made once per change.
  mutable std::optional<QVariantList> sections_;
};

}  // namespace pylo
