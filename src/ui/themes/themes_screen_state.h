#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

namespace pylo {

class AppearanceSettings;
class SettingsController;
class ThemeFonts;
struct PyloTheme;
struct ThemeFileRead;

// The themes page: the accent switch, the four presets and the user's own themes, each with
// its swatch and whether it is in use; a tap applies, the own themes' menus edit, duplicate,
// copy, export, rename and delete; new ones come from the editor, the clipboard or a file.
class ThemesScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the themes page's view")
  // {key, id, title, inUse, own, darkPage, darkDot, lightPage, lightDot}
  Q_PROPERTY(QVariantList presets READ presets NOTIFY changed)
  Q_PROPERTY(QVariantList own READ own NOTIFY changed)
  Q_PROPERTY(bool themeAccentOn READ themeAccentOn NOTIFY changed)
 public:
  struct Ports {
    SettingsController& settings;
    // Opens the theme editor on a theme text, or on a new theme for an empty text.
    std::function<void(const QString& themeText)> openEditor;
    std::function<void(const QString& text)> copyText;
    std::function<void(const QString& message)> toast;
    // The font store and the setting that the user may share fonts; without them no theme is
    // read or exported.
    ThemeFonts* fonts = nullptr;
    AppearanceSettings* appearance = nullptr;
    std::function<QString()> clipboardText;
    // The open dialog for one theme file; empty when none was chosen.
    std::function<QCoro::Task<QString>()> pickThemeFile;
    // The question whether the named font may travel with the theme: true when confirmed.
    std::function<QCoro::Task<bool>(const QString& family)> askFontShare;
    // Hands a written theme file on, with the theme's name as its text.
    std::function<QCoro::Task<>(const QString& path, const QString& text)> shareFile;
    // Where exported files are written before they are handed on.
    QString exportFolder;
  };

  explicit ThemesScreenState(Ports ports, QObject* parent = nullptr);
  ~ThemesScreenState() override { *alive_ = false; }

  QVariantList presets() const;
  QVariantList own() const;
  bool themeAccentOn() const;

  Q_INVOKABLE void toggleThemeAccent();
  // "slate"… for a preset, an own theme's id otherwise.
  Q_INVOKABLE void apply(const QString& key);
  Q_INVOKABLE void create();
  Q_INVOKABLE void edit(const QString& id);
  Q_INVOKABLE void duplicate(const QString& id);
  Q_INVOKABLE void copyAsText(const QString& id);
  // A name blank after trimming keeps the old one.
  Q_INVOKABLE void rename(const QString& id, const QString& name);
  Q_INVOKABLE void remove(const QString& id);
  // The body of the delete question for that theme.
  Q_INVOKABLE QString deleteBody(const QString& id) const;
  Q_INVOKABLE QString deleteTitle(const QString& id) const;
  Q_INVOKABLE QString nameOf(const QString& id) const;
  Q_INVOKABLE void paste();
  Q_INVOKABLE void importFile();
  Q_INVOKABLE void exportFile(const QString& id);

  // The theme's name kept to letters, digits, spaces, "_" and "-", with the theme extension.
  static QString exportName(const QString& themeName);
  // The runs behind the three invokables, awaited by tests.
  QCoro::Task<> runPaste();
  QCoro::Task<> runImport();
  QCoro::Task<> runExport(QString id);

 signals:
  void changed();

 private:
  QCoro::Task<> openRead(QString text, QString toastWhenNone);
  void opened(const ThemeFileRead& read);
  void tell(const QString& message) const;

  Ports ports_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
