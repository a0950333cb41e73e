#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include <qcoro/qcorotask.h>

#include "domain/library/non_music_rules.h"

namespace pylo {

class FolderChooser;
class LibraryController;
class MusicFoldersController;
class SettingsController;

// What the music folders page shows and does: the folder list, the non-music switch, the
// areas kept out of the library with their bring-back actions, and the scan line.
class FoldersScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the folders page's view")
  Q_PROPERTY(QStringList folders READ folders NOTIFY foldersChanged)
  Q_PROPERTY(bool hideNonMusic READ hideNonMusic NOTIFY foldersChanged)
  Q_PROPERTY(bool scanning READ scanning NOTIFY scanChanged)
  // The ring's fill within 0..1; -1 while nothing is known to do, when the ring spins.
  Q_PROPERTY(qreal scanFraction READ scanFraction NOTIFY scanChanged)
  Q_PROPERTY(QString scanLabel READ scanLabel NOTIFY scanChanged)
  // {name, detail, count, expandable, expanded, eachFolderLabel, folders: [{name, count}]}
  Q_PROPERTY(QVariantList hiddenAreas READ hiddenAreas NOTIFY hiddenAreasChanged)

 public:
  using Toast = std::function<void(const QString& message)>;

  FoldersScreenState(MusicFoldersController& folders, SettingsController& settings, LibraryController& library,
                     FolderChooser* chooser, Toast toast, QObject* parent = nullptr);

  QStringList folders() const;
  bool hideNonMusic() const;
  bool scanning() const;
  qreal scanFraction() const;
  QString scanLabel() const;
  QVariantList hiddenAreas() const;
  const QList<NonMusicGroup>& hiddenGroups() const { return groups_; }

  // Asks the chooser for a folder and adds it; a cancelled chooser changes nothing.
  QCoro::Task<> add();
  QCoro::Task<> remove(QString path);
  QCoro::Task<> toggleHideNonMusic();
  // The whole area of a hidden row, or one folder of an expanded row.
  QCoro::Task<> bringBackArea(int area);
  QCoro::Task<> bringBackFolder(int area, int folder);

  Q_INVOKABLE void addFolder();
  Q_INVOKABLE void removeFolder(const QString& path);
  Q_INVOKABLE void switchHideNonMusic();
  Q_INVOKABLE void showArea(int area);
  Q_INVOKABLE void showFolder(int area, int folder);
  Q_INVOKABLE void toggleExpanded(int area);

  // The language changed: every text is read again.
  void catalogueReplaced();

 signals:
  void foldersChanged();
  void scanChanged();
  void hiddenAreasChanged();

 private:
  void libraryChanged();
  void settingsChanged();
  void readGroups();
  QCoro::Task<> bringBack(QString path, QString name, bool alone);

  MusicFoldersController& folders_;
  SettingsController& settings_;
  LibraryController& library_;
  FolderChooser* chooser_;
  Toast toast_;
  QList<NonMusicGroup> groups_;
  // The rows opened to show their folders, by area.
  QList<NonMusicArea> expanded_;
  qint64 groupsRevision_ = -1;
};

}  // namespace pylo
