#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "core/theme/pylo_theme.h"
#include "ui/sheets/colour_picker_state.h"
#include "ui/themes/theme_advanced_state.h"
#include "ui/sheets/font_picker_state.h"

namespace pylo {

class SettingsController;

// One open theme editor: the draft edited in memory, the theme as last saved, the preview's
// brightness, the mode, the simple controls and the contrast check; nothing reaches the
// settings until a save. The advanced controls are `advanced`'s.
class ThemeEditorState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the theme editor's view")
  Q_PROPERTY(QVariant draft READ draftValue NOTIFY draftChanged)
  Q_PROPERTY(QString title READ title NOTIFY draftChanged)
  Q_PROPERTY(bool dirty READ dirty NOTIFY draftChanged)
  Q_PROPERTY(bool isNew READ isNew NOTIFY draftChanged)
  Q_PROPERTY(bool previewLight READ previewLight WRITE setPreviewLight NOTIFY viewChanged)
  // "simple" or "advanced".
  Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY viewChanged)
  Q_PROPERTY(pylo::ThemeAdvancedState* advanced READ advanced CONSTANT)
  Q_PROPERTY(QString base READ base NOTIFY draftChanged)
  Q_PROPERTY(QString variants READ variants NOTIFY draftChanged)
  // {key, label, colour, selected}: "own", the six presets, "custom".
  Q_PROPERTY(QVariantList accents READ accents NOTIFY draftChanged)
  Q_PROPERTY(bool darkPageShown READ darkPageShown NOTIFY draftChanged)
  Q_PROPERTY(bool lightPageShown READ lightPageShown NOTIFY draftChanged)
  Q_PROPERTY(QColor darkPage READ darkPage NOTIFY draftChanged)
  Q_PROPERTY(QColor lightPage READ lightPage NOTIFY draftChanged)
  Q_PROPERTY(QString darkPageHex READ darkPageHex NOTIFY draftChanged)
  Q_PROPERTY(QString lightPageHex READ lightPageHex NOTIFY draftChanged)
  Q_PROPERTY(double roundness READ roundness NOTIFY draftChanged)
  Q_PROPERTY(double glassBlur READ glassBlur NOTIFY draftChanged)
  Q_PROPERTY(QStringList issues READ issues NOTIFY draftChanged)
  Q_PROPERTY(int issueCount READ issueCount NOTIFY draftChanged)
  Q_PROPERTY(QString contrastLine READ contrastLine NOTIFY draftChanged)
  // What a screen reader hears of the preview: the base, the accent and the pages.
  Q_PROPERTY(QString previewSummary READ previewSummary NOTIFY draftChanged)
  // The family the headings and the body text are set in.
  Q_PROPERTY(QString headingFont READ headingFont NOTIFY draftChanged)
  Q_PROPERTY(QString bodyFont READ bodyFont NOTIFY draftChanged)
 public:
  struct Ports {
    SettingsController& settings;
    // The question before saving a theme with issues: true "Fix and save", false "Save
    // anyway", none dismissed.
    std::function<void(std::function<void(std::optional<bool>)>)> askFix;
    // The name prompt: the trimmed name, or none.
    std::function<void(const QString& initial, std::function<void(std::optional<QString>)>)> askName;
    std::function<void(ColourPickerState*)> pickColour;
    // The font store; without it no font picker opens.
    ThemeFonts* fonts = nullptr;
    std::function<QCoro::Task<QString>()> pickFontFile;
    std::function<void(FontPickerState*)> pickFont;
    std::function<void(const QString& message)> toast;
    // The question before resetting the whole theme: true only when confirmed.
    std::function<void(std::function<void(bool)>)> askResetAll;
    std::function<void(const QString& text)> copyText;
    // The question before unsaved changes are dropped: true only when the user discards them.
    std::function<void(std::function<void(bool)>)> askDiscard;
    // Takes the editor's page away.
    std::function<void()> close;
  };

  // `editing`: the theme text to open on; empty for a new theme.
  ThemeEditorState(Ports ports, const QString& editing, QObject* parent = nullptr);
  ~ThemeEditorState() override { *alive_ = false; }

  const PyloTheme& draftTheme() const { return draft_; }
  const Ports& ports() const { return ports_; }
  QVariant draftValue() const { return QVariant::fromValue(draft_); }
  QString title() const;
  bool dirty() const { return draft_ == saved_ ? isNew_ : true; }
  bool isNew() const { return isNew_; }
  bool previewLight() const { return previewLight_; }
  void setPreviewLight(bool light);
  QString mode() const;
  void setMode(const QString& mode);
  ThemeAdvancedState* advanced() const { return advanced_; }
  // The palette the colour controls edit: the only one of a one-sided theme, else the shown one.
  Brightness editing() const;
  QString base() const { return draft_.base; }
  QString variants() const;
  QVariantList accents() const;
  bool darkPageShown() const { return draft_.variants != PyloThemeVariants::lightOnly; }
  bool lightPageShown() const { return draft_.variants != PyloThemeVariants::darkOnly; }
  QColor darkPage() const;
  QColor lightPage() const;
  QString darkPageHex() const;
  QString lightPageHex() const;
  double roundness() const;
  double glassBlur() const { return draft_.glass.blur; }
  QStringList issues() const;
  int issueCount() const;
  QString contrastLine() const;
  QString previewSummary() const;
  QString headingFont() const;
  QString bodyFont() const;

  Q_INVOKABLE void chooseBase(const QString& preset);
  Q_INVOKABLE void chooseVariants(const QString& variants);
  // "own" drops the theme's accent; a preset's name takes its colour; "custom" opens the picker.
  Q_INVOKABLE void chooseAccent(const QString& key);
  Q_INVOKABLE void pickDarkPage();
  Q_INVOKABLE void pickLightPage();
  // The font picker for the headings or the body; the chosen font replaces that role's face.
  Q_INVOKABLE void pickFont(bool heading);
  Q_INVOKABLE void setRoundness(double value);
  Q_INVOKABLE void setGlassBlur(double value);
  Q_INVOKABLE void fixContrast();
  Q_INVOKABLE void save(bool apply);
  // Every way back: the back button, Escape, Alt+Left, the mouse's back button. With unsaved
  // changes it asks first and leaves only on a discard.
  Q_INVOKABLE void leave();
  // A back request of the shell: true when it was held for the question.
  bool holdBack();
  void setAccentColour(std::optional<Argb> colour);
  // Every control edits through here; an unchanged theme tells nobody.
  void edit(const PyloTheme& next);
  // Opens the colour picker; its answer is dropped once the editor is gone.
  void askColour(ColourPickerAsk ask);

 signals:
  void draftChanged();
  void viewChanged();

 private:
  void finishSave(PyloTheme theme, bool apply);
  void withName(PyloTheme theme, bool apply);

  Ports ports_;
  PyloTheme draft_;
  PyloTheme saved_;
  bool isNew_ = true;
  bool previewLight_ = false;
  ThemeEditorMode mode_ = ThemeEditorMode::simple;
  ThemeAdvancedState* advanced_ = nullptr;
  QPointer<ColourPickerState> picker_;
  QPointer<FontPickerState> fontPicker_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
