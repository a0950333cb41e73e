#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace pylo {

class SettingsController;

// The themes page: the accent switch, the four presets and the user's own themes, each with
// its swatch and whether it is in use; a tap applies, the own themes' menus edit, duplicate,
// copy, rename and delete.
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
  };

  explicit ThemesScreenState(Ports ports, QObject* parent = nullptr);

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

 signals:
  void changed();

 private:
  Ports ports_;
};

}  // namespace pylo
