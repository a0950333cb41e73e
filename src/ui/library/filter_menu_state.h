#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "domain/library/song_view.h"

namespace pylo {

class LibraryController;

// One opening of the songs toolbar's filter menu: the tags and saved filters as they were when
// it opened, each tag's live state, and the reset entry, which keeps its look while a submenu
// shows and catches up once the last one closes.
class FilterMenuState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the filter menu's view over the library")
  Q_PROPERTY(QStringList tags READ tags CONSTANT)
  Q_PROPERTY(QStringList savedNames READ savedNames CONSTANT)
  Q_PROPERTY(int revision READ revision NOTIFY changed)
  Q_PROPERTY(bool resetEnabled READ resetEnabled NOTIFY resetEnabledChanged)

 public:
  FilterMenuState(LibraryController& library, QStringList tags, QObject* parent = nullptr);

  QStringList tags() const { return tags_; }
  QStringList savedNames() const;
  int revision() const { return revision_; }
  bool resetEnabled() const { return on_; }
  int openSubmenus() const { return openSubmenus_; }

  // "keep", "hide", or empty for a tag the filter leaves alone.
  Q_INVOKABLE QString tagMode(const QString& tag) const;
  // None, then only, then hidden, then none again.
  Q_INVOKABLE void cycleTag(const QString& tag);
  Q_INVOKABLE void applySaved(int index);
  Q_INVOKABLE void reset();
  Q_INVOKABLE void submenuOpened();
  Q_INVOKABLE void submenuClosed();

 signals:
  void changed();
  void resetEnabledChanged();

 private:
  void follow();
  void recheck();

  LibraryController& library_;
  QStringList tags_;
  QList<SavedFilter> saved_;
  int revision_ = 0;
  int openSubmenus_ = 0;
  bool on_ = false;
  bool recheckDue_ = false;
};

}  // namespace pylo
