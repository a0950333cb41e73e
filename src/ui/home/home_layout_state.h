#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "domain/home/home_sections.h"

namespace pylo {

class L;
class SettingsController;

// The name of a home section in the catalogue's language.
QString homeSectionName(const L& words, HomeSection section);

// What the home layout sheet lists: the fixed sections, then the movable ones in the user's
// order, each with its name and whether it is on. Every change goes to the settings at once.
class HomeLayoutState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the home layout sheet's view")
  // [{key, name, on, fixed, note}]: the fixed rows first.
  Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
 public:
  explicit HomeLayoutState(SettingsController& settings, QObject* parent = nullptr);

  QVariantList rows() const;

  Q_INVOKABLE void toggle(const QString& section);
  // Positions among the movable rows as the sheet shows them.
  Q_INVOKABLE void move(int from, int to);
  // Where a movable row dragged `shift` px from its place at `from` lands among `count` rows of
  // `rowHeight` px: the nearest place, clamped to the list.
  Q_INVOKABLE static int dropIndex(int from, double shift, double rowHeight, int count);
  Q_INVOKABLE void reset();

  void catalogueReplaced() { emit rowsChanged(); }

 signals:
  void rowsChanged();

 private:
  SettingsController& settings_;
};

}  // namespace pylo
