#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "state/nav/nav_controller.h"

namespace pylo {

// The block of tab layers, one row per tab in the bar's order: which tab is shown, which one
// fades out and which one fades in when the current tab changes. QML runs `fade` from 0 to 1
// whenever `fadeStarted` fires and calls `fadeDone` at its end; every visited layer stays alive.
class ShellTabs : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::NavController* nav READ nav WRITE setNav NOTIFY navChanged)
  Q_PROPERTY(double fade READ fade WRITE setFade NOTIFY fadeChanged)
  Q_PROPERTY(QString current READ current NOTIFY layersChanged)
  Q_PROPERTY(QString leaving READ leaving NOTIFY layersChanged)
  Q_PROPERTY(QString entering READ entering NOTIFY layersChanged)

 public:
  enum Role { TabRole = Qt::UserRole + 1, VisitedRole, ActiveRole, ShownRole, LayerOpacityRole, AnimatesRole };
  Q_ENUM(Role)

  explicit ShellTabs(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  NavController* nav() const { return nav_; }
  void setNav(NavController* nav);
  double fade() const { return fade_; }
  void setFade(double fade);
  QString current() const;
  QString leaving() const { return leaving_ ? nameOf(*leaving_) : QString(); }
  QString entering() const { return entering_ ? nameOf(*entering_) : QString(); }

  // The leaving curve: full at 0, eased in to none at 0.4 of the fade.
  static double outOpacity(double fade);
  // The entering curve: none up to 0.45 of the fade, eased out to full at 1.
  static double inOpacity(double fade);

  // The tab has a stack, so its layer exists.
  bool visited(const QString& tab) const;
  // Only the current layer takes input, focus and a place in the accessibility tree.
  bool active(const QString& tab) const;
  // Laid out and running its clocks: the current layer and the one fading out.
  bool shown(const QString& tab) const;
  double opacityOf(const QString& tab) const;
  // Page changes animate on the leaving layer and on the current one once it is in.
  bool animates(const QString& tab) const;
  Q_INVOKABLE void fadeDone();

 signals:
  void navChanged();
  void fadeChanged();
  void layersChanged();
  void fadeStarted();

 private:
  void tabMoved();
  void refresh();

  QPointer<NavController> nav_;
  QMetaObject::Connection listening_;
  std::optional<NavTab> shownTab_;
  std::optional<NavTab> leaving_;
  std::optional<NavTab> entering_;
  double fade_ = 1;
};

}  // namespace pylo
