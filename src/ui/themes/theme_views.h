#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/queue/services_item.h"
#include "ui/themes/theme_editor_state.h"
#include "ui/themes/themes_screen_state.h"

namespace pylo {

class NavController;

// The themes page's reach to the container.
class ThemesView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::ThemesScreenState* themes READ themes NOTIFY themesChanged)
 public:
  explicit ThemesView(QQuickItem* parent = nullptr);
  ~ThemesView() override;
  ThemesScreenState* themes() const { return state_.get(); }

 signals:
  void themesChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<ThemesScreenState> state_;
};

// The theme editor's reach to the container; `themeText` is the entry's theme, set before
// the item stands below the app's scope.
class ThemeEditorView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString themeText READ themeText WRITE setThemeText NOTIFY editorChanged)
  Q_PROPERTY(pylo::ThemeEditorState* editor READ editor NOTIFY editorChanged)
 public:
  explicit ThemeEditorView(QQuickItem* parent = nullptr);
  ~ThemeEditorView() override;
  QString themeText() const { return themeText_; }
  void setThemeText(const QString& text);
  ThemeEditorState* editor() const { return state_.get(); }

 signals:
  void editorChanged();
  // The colour picker to show for the editor.
  void colourPickerAsked(pylo::ColourPickerState* picker);
  void fontPickerAsked(pylo::FontPickerState* picker);

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  QString themeText_;
  std::unique_ptr<ThemeEditorState> state_;
  NavController* nav_ = nullptr;
  int backStep_ = 0;
};

}  // namespace pylo
