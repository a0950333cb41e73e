#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "domain/library/song_view.h"
#include "ui/sheets/filter_rows_model.h"

namespace pylo {

class LibraryController;
class TagsController;

// The questions the sheet asks through the kit's dialogs; empty ones ask nothing.
struct FilterSheetAsking {
  // The name prompt: its callback gets the text typed, and only when confirmed.
  std::function<void(std::function<void(const QString& name)> named)> askName;
  // The destructive confirmation of deleting a saved filter.
  std::function<void(const QString& name, std::function<void()> confirmed)> confirmDelete;
  std::function<void(const QString& message)> toast;
};

// What the filter sheet shows and does over one song view: its sections with their counts
// under the search, the saved filters, the count on the closing button, and every change
// through the library, which tells the sheet and the list behind it alike. The storage
// section needs a signed-in user, and this build has no sign-in: it is left out.
class FilterSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the filter sheet's view")
  Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
  Q_PROPERTY(bool albumsOpen READ albumsOpen NOTIFY sectionsChanged)
  Q_PROPERTY(bool artistsOpen READ artistsOpen NOTIFY sectionsChanged)
  Q_PROPERTY(bool tagsOpen READ tagsOpen NOTIFY sectionsChanged)
  Q_PROPERTY(bool albumRowsShown READ albumRowsShown NOTIFY sectionsChanged)
  Q_PROPERTY(bool artistRowsShown READ artistRowsShown NOTIFY sectionsChanged)
  Q_PROPERTY(pylo::FilterRowsModel* albums READ albums CONSTANT)
  Q_PROPERTY(pylo::FilterRowsModel* artists READ artists CONSTANT)
  // {tag, mode}
  Q_PROPERTY(QVariantList tags READ tags NOTIFY filtersChanged)
  Q_PROPERTY(QString albumsTitle READ albumsTitle NOTIFY filtersChanged)
  Q_PROPERTY(QString artistsTitle READ artistsTitle NOTIFY filtersChanged)
  Q_PROPERTY(QString tagsTitle READ tagsTitle NOTIFY filtersChanged)
  Q_PROPERTY(QString albumsActive READ albumsActive NOTIFY filtersChanged)
  Q_PROPERTY(QString artistsActive READ artistsActive NOTIFY filtersChanged)
  Q_PROPERTY(QString tagsActive READ tagsActive NOTIFY filtersChanged)
  Q_PROPERTY(QStringList savedFilters READ savedFilters NOTIFY filtersChanged)
  Q_PROPERTY(bool filterActive READ filterActive NOTIFY filtersChanged)
  Q_PROPERTY(QString noMatchLine READ noMatchLine NOTIFY filtersChanged)
  Q_PROPERTY(int songCount READ songCount NOTIFY filtersChanged)
  Q_PROPERTY(QString showSongsLabel READ showSongsLabel NOTIFY filtersChanged)

 public:
  FilterSheetState(LibraryController& library, TagsController& tags, SongView& view, bool includeStreaming,
                   FilterSheetAsking asking = {}, QObject* parent = nullptr);

  QString search() const { return search_; }
  void setSearch(const QString& text);
  bool albumsOpen() const { return albumsOpen_; }
  bool artistsOpen() const { return artistsOpen_; }
  bool tagsOpen() const { return tagsOpen_; }
  bool albumRowsShown() const { return albumsOpen_ || !query().isEmpty(); }
  bool artistRowsShown() const { return artistsOpen_ || !query().isEmpty(); }
  FilterRowsModel* albums() { return &albums_; }
  FilterRowsModel* artists() { return &artists_; }
  QVariantList tags() const;
  QString albumsTitle() const;
  QString artistsTitle() const;
  QString tagsTitle() const;
  QString albumsActive() const { return activeText(view_.album); }
  QString artistsActive() const { return activeText(view_.artist); }
  QString tagsActive() const { return activeText(view_.tag); }
  QStringList savedFilters() const;
  bool filterActive() const { return view_.filterActive(); }
  QString noMatchLine() const;
  int songCount() const;
  QString showSongsLabel() const;

  // `key`: the album row's filter entry.
  Q_INVOKABLE void cycleAlbum(const QString& key);
  Q_INVOKABLE void cycleArtist(const QString& name);
  Q_INVOKABLE void cycleTag(const QString& tag);
  // "albums", "artists" or "tags".
  Q_INVOKABLE void toggleSection(const QString& section);
  Q_INVOKABLE void applySaved(const QString& name);
  Q_INVOKABLE void askDelete(const QString& name);
  Q_INVOKABLE void askSave();
  Q_INVOKABLE void reset();

  // The language changed: every text is read again.
  void catalogueReplaced() { emit filtersChanged(); }

 signals:
  void searchChanged();
  void sectionsChanged();
  void filtersChanged();

 private:
  QString query() const;
  QString activeText(const FilterMap& map) const;
  void rebuild();
  void makeRows();

  LibraryController& library_;
  TagsController& tags_;
  SongView& view_;
  bool includeStreaming_;
  FilterSheetAsking asking_;
  QString search_;
  bool albumsOpen_ = false;
  bool artistsOpen_ = false;
  bool tagsOpen_ = true;
  FilterRowsModel albums_;
  FilterRowsModel artists_;
  qint64 rowsRevision_ = -1;
  QString rowsQuery_;
  // The count on the button, held for the view's stamp: scan ticks do not filter again.
  mutable QString countStamp_;
  mutable int count_ = 0;
};

}  // namespace pylo
