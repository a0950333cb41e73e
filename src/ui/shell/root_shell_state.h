#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "state/nav/nav_controller.h"
#include "ui/shell/now_playing_sources.h"
#include "ui/shell/shell_layout.h"

namespace pylo {

class AppServices;
class ShellBackChain;
class ShellBackKeys;
class ShellLifecycle;

// What the root shell binds to, placed under the app's scope: the navigation state, the frame
// for the window's width, whether a song is there to show, the back chain from every source,
// and the flushes and re-checks as the application leaves sight and comes back.
class RootShellState : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::NavController* nav READ nav NOTIFY servicesChanged)
  // Raised on every change of the interface language; bindings of `text` read it.
  Q_PROPERTY(int languageRevision READ languageRevision NOTIFY languageChanged)
  Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY layoutChanged)
  Q_PROPERTY(bool desktop READ desktop NOTIFY layoutChanged)
  Q_PROPERTY(bool wideRail READ wideRail NOTIFY layoutChanged)
  Q_PROPERTY(bool expanded READ expanded NOTIFY layoutChanged)
  Q_PROPERTY(double railWidth READ railWidth NOTIFY layoutChanged)
  Q_PROPERTY(bool desktopBars READ desktopBars NOTIFY layoutChanged)
  Q_PROPERTY(bool hasSong READ hasSong NOTIFY playerChanged)
  Q_PROPERTY(bool queueHasEntries READ queueHasEntries NOTIFY playerChanged)
  Q_PROPERTY(bool miniShows READ miniShows NOTIFY chromeChanged)
  // Something (a sheet, a dialog) is open over the shell: its keys come first.
  Q_PROPERTY(bool panelOpen READ panelOpen WRITE setPanelOpen NOTIFY panelOpenChanged)
  // The route value of the top now-playing page, 0 at rest; the bottom chrome follows it.
  Q_PROPERTY(double nowProgress READ nowProgress WRITE setNowProgress NOTIFY nowProgressChanged)
  // The card the now-playing page grows from in a compact window: the mini player while it shows.
  Q_PROPERTY(QQuickItem* nowOrigin READ nowOrigin WRITE setNowOrigin NOTIFY nowOriginChanged)
  // The mini player group fades, the bottom bar slides down by this share of its height.
  Q_PROPERTY(double miniGroupOpacity READ miniGroupOpacity NOTIFY nowProgressChanged)
  Q_PROPERTY(double barSlide READ barSlide NOTIFY nowProgressChanged)
  // Under the player the chrome takes no taps and leaves the accessibility tree.
  Q_PROPERTY(bool chromeInert READ chromeInert NOTIFY nowProgressChanged)

 public:
  explicit RootShellState(QQuickItem* parent = nullptr);
  ~RootShellState() override;

  NavController* nav() const;
  int languageRevision() const { return languageRevision_; }
  // A catalogue text in the interface language of the settings.
  Q_INVOKABLE QString text(const QString& key) const;
  double windowWidth() const { return windowWidth_; }
  void setWindowWidth(double width);
  const ShellLayout& layout() const { return layout_; }
  bool desktop() const { return layout_.desktop; }
  bool wideRail() const { return layout_.wide; }
  bool expanded() const { return layout_.widthClass == WidthClass::expanded; }
  double railWidth() const { return layout_.railWidth; }
  bool desktopBars() const { return layout_.desktopBars; }
  bool hasSong() const { return hasSong_; }
  bool queueHasEntries() const { return queueHasEntries_; }
  bool miniShows() const { return miniShows_; }
  bool panelOpen() const { return panelOpen_; }
  void setPanelOpen(bool open);
  double nowProgress() const { return nowProgress_; }
  void setNowProgress(double progress);
  QQuickItem* nowOrigin() const { return nowOrigin_; }
  void setNowOrigin(QQuickItem* origin);
  double miniGroupOpacity() const;
  double barSlide() const;
  bool chromeInert() const { return nowProgress_ > 0; }

  Q_INVOKABLE bool keyboardBack();
  Q_INVOKABLE bool keyboardClose();
  Q_INVOKABLE void handleSystemBack();

  // The page of a screen, its plain name and the width it takes of `available`.
  Q_INVOKABLE QUrl pageSource(const QString& screen) const;
  Q_INVOKABLE QString plainTitle(QObject* entry, const QString& tab) const;
  // The screen is not built yet and shows the plain page.
  Q_INVOKABLE bool showsPlainPage(const QString& screen) const;
  Q_INVOKABLE double pageWidth(const QString& screen, double available) const;
  // The card the now-playing page grows from now: the mini player while it is laid out, else
  // the first registered source on screen; none in a desktop window.
  Q_INVOKABLE QQuickItem* originCard() const;
  // Its cover likewise: the mini player's while both are laid out, else the source's.
  Q_INVOKABLE QQuickItem* originCover() const;
  NowPlayingSources& sources() { return sources_; }

  // "Tab 2 of 5", for the bar's items.
  Q_INVOKABLE QString tabHint(int position) const;

 signals:
  void servicesChanged();
  void languageChanged();
  void layoutChanged();
  void playerChanged();
  void chromeChanged();
  void panelOpenChanged();
  void nowProgressChanged();
  void nowOriginChanged();

 protected:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void attach();
  void listenForKeys();
  void noteNav();
  void notePlayer();
  void relayout();

  QPointer<AppServices> services_;
  std::unique_ptr<ShellBackChain> back_;
  std::unique_ptr<ShellBackKeys> keys_;
  std::unique_ptr<ShellLifecycle> lifecycle_;
  double windowWidth_ = 0;
  ShellLayout layout_;
  bool hasSong_ = false;
  bool queueHasEntries_ = false;
  bool miniShows_ = false;
  bool panelOpen_ = false;
  double nowProgress_ = 0;
  int languageRevision_ = 0;
  QPointer<QQuickItem> nowOrigin_;
  NowPlayingSources sources_;
};

}  // namespace pylo
