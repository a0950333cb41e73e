#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace pylo {

class LibraryController;
class SongView;

// One sort choice of the library: the songs of a view ("library", "search", "picker"), the
// album groups or the artist groups. The sheet, the menu, the sort and filter bar and the
// songs table header all read and change the sort through it.
class SortChoices : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by a sort view over the library")
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QStringList keys READ keys NOTIFY changed)
  Q_PROPERTY(QStringList labels READ labels NOTIFY changed)
  Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
  Q_PROPERTY(QString currentKey READ currentKey NOTIFY changed)
  Q_PROPERTY(bool descending READ descending NOTIFY changed)
  Q_PROPERTY(QString linkText READ linkText NOTIFY changed)
  Q_PROPERTY(QString barText READ barText NOTIFY changed)
  Q_PROPERTY(bool filterActive READ filterActive NOTIFY changed)

 public:
  enum class Kind { songs, albums, artists };

  SortChoices(LibraryController& library, Kind kind, const QString& view = QStringLiteral("library"),
              QObject* parent = nullptr);

  static Kind kindOf(const QString& name);

  // The sheet's title: "Sort songs by".
  QString title() const;
  // The keys by name, in their order, and their labels in the sheet and the menu.
  QStringList keys() const;
  QStringList labels() const;
  int currentIndex() const;
  QString currentKey() const;
  bool descending() const;
  // The toolbar's sort link: "Title ↑"; the albums and artists tabs use the short words.
  QString linkText() const;
  // The sort and filter bar's link: "Added ↓".
  QString barText() const;
  bool filterActive() const;

  // Picks a key and keeps the direction.
  Q_INVOKABLE void pick(int index);
  // Sets the direction; the album and artist sorts store their key again with it.
  Q_INVOKABLE void setDescending(bool desc);
  // A click on a table head: the sorting column turns around, another one sorts ascending.
  Q_INVOKABLE void headClicked(const QString& key);
  // A key's label, for a table head's tooltip and screen readers.
  Q_INVOKABLE QString labelOf(const QString& key) const;
  // The catalogue was replaced: the labels follow.
  void catalogueReplaced() { emit changed(); }

 signals:
  void changed();

 private:
  SongView* songView() const;

  LibraryController& library_;
  Kind kind_;
  QString view_;
};

}  // namespace pylo
