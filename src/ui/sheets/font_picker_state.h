#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "core/theme/theme_fonts.h"

namespace pylo {

// One opening of the font picker: the user's imported fonts, the Google Fonts families that
// match the search, and a font file imported on the spot. A choice is handed over once and
// closes the sheet; closing it any other way chooses nothing.
class FontPickerState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by whoever asks for a font")
  Q_PROPERTY(QString title READ title CONSTANT)
  // {family, sha256}, in the store's order.
  Q_PROPERTY(QVariantList mine READ mine NOTIFY listsChanged)
  Q_PROPERTY(QStringList google READ google NOTIFY listsChanged)
  Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY listsChanged)
 public:
  struct Ports {
    ThemeFonts& fonts;
    // The open dialog for one font file; empty when none was chosen.
    std::function<QCoro::Task<QString>()> pickFile;
    std::function<void(const PyloFontRef&)> choose;
    std::function<void(const QString& message)> toast;
  };

  FontPickerState(Ports ports, QString title, QObject* parent = nullptr);
  ~FontPickerState() override { *alive_ = false; }

  QString title() const { return title_; }
  QVariantList mine() const;
  QStringList google() const;
  QString query() const { return query_; }
  void setQuery(const QString& query);

  Q_INVOKABLE void chooseMine(const QString& sha256);
  Q_INVOKABLE void chooseGoogle(const QString& family);
  Q_INVOKABLE void importFile();
  bool loaded() const { return loaded_; }
  // The run behind `importFile`, and the lists' read the opening starts; awaited by tests.
  QCoro::Task<> runImport();
  QCoro::Task<> read();

  // The file's name without a final ".ttf" or ".otf".
  static QString fallbackFamily(const QString& path);

 signals:
  void listsChanged();
  void confirmed();

 private:
  void choose(const PyloFontRef& ref);

  Ports ports_;
  QString title_;
  QString query_;
  QList<GoogleFontFamily> families_;
  QList<CustomFont> mine_;
  bool loaded_ = false;
  bool chosen_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
