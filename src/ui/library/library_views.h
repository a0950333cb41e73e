#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/library/filter_menu_state.h"
#include "ui/library/songs_tab_state.h"
#include "ui/library/sort_choices.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The songs tab's reach to the library, the selection and the player: `songs` is none until
// the item stands below the app's scope.
class SongsView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::SongsTabState* songs READ songs NOTIFY songsChanged)
 public:
  explicit SongsView(QQuickItem* parent = nullptr);
  ~SongsView() override;

  SongsTabState* songs() const { return state_.get(); }

 signals:
  void songsChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<SongsTabState> state_;
};

// A sort choice for the sheet, the menu, the bar or the table header: `kind` is "songs",
// "albums" or "artists" and, for songs, `view` the song view it sorts.
class SortView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY choicesChanged)
  Q_PROPERTY(QString view READ view WRITE setView NOTIFY choicesChanged)
  Q_PROPERTY(pylo::SortChoices* choices READ choices NOTIFY choicesChanged)
 public:
  explicit SortView(QQuickItem* parent = nullptr);
  ~SortView() override;

  QString kind() const { return kind_; }
  void setKind(const QString& kind);
  QString view() const { return view_; }
  void setView(const QString& view);
  SortChoices* choices() const { return choices_.get(); }

 signals:
  void choicesChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  void makeChoices();

  QString kind_ = QStringLiteral("songs");
  QString view_ = QStringLiteral("library");
  AppServices* services_ = nullptr;
  QQmlEngine* engine_ = nullptr;
  std::unique_ptr<SortChoices> choices_;
};

// One opening of the songs filter menu.
class FilterMenuView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::FilterMenuState* menu READ menu NOTIFY menuChanged)
 public:
  explicit FilterMenuView(QQuickItem* parent = nullptr);
  ~FilterMenuView() override;

  FilterMenuState* menu() const { return menu_.get(); }

 signals:
  void menuChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<FilterMenuState> menu_;
};

}  // namespace pylo
