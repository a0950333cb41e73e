#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "domain/playlists/smart_playlist.h"

namespace pylo {

class NavController;
class SmartPlaylistsController;

// The rules sheet of one smart playlist: a working copy that only Save writes. Typing a value
// changes the copy without redrawing the rows, so the field keeps its focus; choosing a field
// or an operator redraws them.
class SmartRulesSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the rules sheet's view")
  Q_PROPERTY(bool found READ found CONSTANT)
  Q_PROPERTY(QString initialName READ initialName CONSTANT)
  Q_PROPERTY(QString initialLimit READ initialLimit CONSTANT)
  Q_PROPERTY(bool matchAll READ matchAll NOTIFY draftChanged)
  Q_PROPERTY(int sortIndex READ sortIndex NOTIFY draftChanged)
  Q_PROPERTY(bool readable READ readable NOTIFY draftChanged)
  // Each {fieldIndex, opIndex, opLabels, kind, value, yes, hint, key}.
  Q_PROPERTY(QVariantList rules READ rules NOTIFY draftChanged)
  Q_PROPERTY(QStringList fieldLabels READ fieldLabels NOTIFY wordsChanged)
  Q_PROPERTY(QStringList sortLabels READ sortLabels NOTIFY wordsChanged)
  Q_PROPERTY(QString deleteTitle READ deleteTitle NOTIFY wordsChanged)

 public:
  SmartRulesSheetState(SmartPlaylistsController& smart, NavController& nav, qint64 playlistId,
                       QObject* parent = nullptr);

  bool found() const { return draft_.has_value(); }
  QString initialName() const { return draft_ ? draft_->name : QString(); }
  QString initialLimit() const;
  bool matchAll() const { return !draft_ || draft_->matchAll; }
  int sortIndex() const;
  bool readable() const { return !draft_ || draft_->readable(); }
  QVariantList rules() const;
  QStringList fieldLabels() const;
  QStringList sortLabels() const;
  QString deleteTitle() const;
  const std::optional<SmartPlaylist>& draft() const { return draft_; }

  Q_INVOKABLE void setMatchAll(bool all);
  Q_INVOKABLE void setSort(int index);
  Q_INVOKABLE void addRule();
  Q_INVOKABLE void removeRule(int row);
  Q_INVOKABLE void setRuleField(int row, int fieldIndex);
  Q_INVOKABLE void setRuleOp(int row, int opIndex);
  Q_INVOKABLE void setRuleValue(int row, const QString& value);
  Q_INVOKABLE void toggleRuleFlag(int row);
  // A limit that is not a whole number of at least 1 is no limit; a blank name keeps the old.
  Q_INVOKABLE void save(const QString& name, const QString& limit);
  // Deletes the playlist and closes its pages.
  Q_INVOKABLE void deletePlaylist();

  void catalogueReplaced() { emit wordsChanged(); emit draftChanged(); }

 signals:
  void draftChanged();
  void wordsChanged();

 private:
  void changeRule(int row, const SmartRuleChanges& changes, bool redraw);
  void setRules(QList<SmartRule> rules);

  SmartPlaylistsController& smart_;
  NavController& nav_;
  std::optional<SmartPlaylist> draft_;
};

}  // namespace pylo
