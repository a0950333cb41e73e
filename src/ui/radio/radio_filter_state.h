#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "data/radio/radio_records.h"

namespace pylo {

class RadioController;

// The display label of a station order.
QString radioOrderLabel(RadioOrder order);
// Each blank-separated word with its first character upper-cased, joined with single blanks.
QString titleCaseWords(const QString& text);
// The narrowing of a filter in words: country, language, codec, bit rate, a non-default
// order, joined by " · ".
QString radioFilterWords(const RadioFilter& filter);

// The radio filter sheet: a working copy of the controller's filter that reaches it only
// through "Show" (or a saved filter), the saved filters, and the country and language picker.
class RadioFilterState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the radio filter sheet's view")
  Q_PROPERTY(bool canSave READ canSave NOTIFY workingChanged)
  Q_PROPERTY(bool canClear READ canClear NOTIFY workingChanged)
  Q_PROPERTY(QString countryValue READ countryValue NOTIFY workingChanged)
  Q_PROPERTY(bool countrySet READ countrySet NOTIFY workingChanged)
  Q_PROPERTY(QString languageValue READ languageValue NOTIFY workingChanged)
  Q_PROPERTY(bool languageSet READ languageSet NOTIFY workingChanged)
  Q_PROPERTY(QVariantList codecs READ codecs NOTIFY workingChanged)
  Q_PROPERTY(QVariantList bitrates READ bitrates NOTIFY workingChanged)
  Q_PROPERTY(QVariantList orders READ orders NOTIFY workingChanged)
  Q_PROPERTY(QVariantList savedFilters READ savedFilters NOTIFY radioChanged)
  Q_PROPERTY(QString showLabel READ showLabel NOTIFY workingChanged)
  Q_PROPERTY(bool placesLoading READ placesLoading NOTIFY radioChanged)
  Q_PROPERTY(QString placesError READ placesError NOTIFY radioChanged)
 public:
  explicit RadioFilterState(RadioController& radio, QObject* parent = nullptr);

  const RadioFilter& working() const { return working_; }
  bool canSave() const { return !working_.isEmpty(); }
  bool canClear() const { return working_.narrowedBy() > 0; }
  QString countryValue() const;
  bool countrySet() const { return !working_.country.isEmpty(); }
  QString languageValue() const;
  bool languageSet() const { return !working_.language.isEmpty(); }
  // Chips as {value, label, selected}.
  QVariantList codecs() const;
  QVariantList bitrates() const;
  QVariantList orders() const;
  // {name, selected}: selected when the saved filter is the one the list shows now.
  QVariantList savedFilters() const;
  QString showLabel() const;
  bool placesLoading() const;
  QString placesError() const;

  Q_INVOKABLE void clear();
  Q_INVOKABLE void clearCountry();
  Q_INVOKABLE void clearLanguage();
  Q_INVOKABLE void setCodec(const QString& codec);
  Q_INVOKABLE void setBitrate(const QString& value);
  Q_INVOKABLE void setOrder(const QString& name);
  // The picker's places of "country" or "language" whose name holds the search, as
  // {code, name, count, current}.
  Q_INVOKABLE QVariantList places(const QString& kind, const QString& search) const;
  Q_INVOKABLE void pickPlace(const QString& kind, const QString& code);
  Q_INVOKABLE void loadPlaces();
  // Hands the working copy to the controller.
  Q_INVOKABLE void show();
  // Saves the working copy under the name; the toast's text, or empty for a blank name.
  Q_INVOKABLE QString save(const QString& name);
  // Applies a saved filter; the toast's text.
  Q_INVOKABLE QString applySaved(const QString& name);
  Q_INVOKABLE QString deleteSaved(const QString& name);
  Q_INVOKABLE QString deleteQuestion(const QString& name) const;
  // The picker's search hint for its title.
  Q_INVOKABLE QString searchIn(const QString& title) const;

 signals:
  void workingChanged();
  void radioChanged();

 private:
  void setWorking(RadioFilter filter);

  RadioController* radio_;
  RadioFilter working_;
};

}  // namespace pylo
