#pragma once

#include <QStringList>

#include "desktop/tray_icon.h"
#include "desktop/window_control.h"

namespace pylo::test {

// A window that records what it was asked, in one log shared with the other fakes.
class FakeWindow : public WindowControl {
 public:
  explicit FakeWindow(QStringList& log) : log_(log) {}

  void prepare(const WindowOptions& given) override {
    options = given;
    log_ << QStringLiteral("prepare");
  }
  QList<DisplayArea> displays() const override { return screens; }
  void setTitle(const QString& text) override { title = text; }
  void show() override {
    log_ << QStringLiteral("show");
    visible = true;
    minimized = false;
  }
  void focus() override { log_ << QStringLiteral("focus"); }
  void hide() override {
    log_ << QStringLiteral("hide");
    visible = false;
  }
  bool isMinimized() const override { return minimized; }
  bool isMaximized() const override { return maximized; }
  bool isFullScreen() const override { return fullScreen; }
  void setFullScreen(bool on) override { fullScreen = on; }
  void restore() override {
    log_ << QStringLiteral("restore");
    minimized = false;
  }
  void maximize() override {
    log_ << QStringLiteral("maximize");
    maximized = true;
  }
  QRectF bounds() const override { return rect; }
  void setBounds(const QRectF& given) override {
    rect = given;
    log_ << QStringLiteral("setBounds");
  }
  double devicePixelRatio() const override { return ratio; }
  bool interceptClose() override { return intercepts; }
  void destroy() override { log_ << QStringLiteral("destroy"); }

  // What the system reports.
  void report(const QString& name) { emit reported(name); }

  WindowOptions options;
  QList<DisplayArea> screens;
  QString title;
  QRectF rect{100, 100, 1100, 760};
  double ratio = 1;
  bool visible = false;
  bool minimized = false;
  bool maximized = false;
  bool fullScreen = false;
  bool intercepts = true;

 private:
  QStringList& log_;
};

class FakeTray : public TrayIcon {
 public:
  explicit FakeTray(QStringList& log) : log_(log) {}

  std::optional<QString> putUp() override {
    if (failure) return failure;
    up = true;
    return std::nullopt;
  }
  void setToolTip(const QString& text) override { toolTip = text; }
  void setMenu(const QList<TrayMenuItem>& items) override {
    menu = items;
    ++menus;
  }
  void popUpMenu() override { ++popUps; }
  void remove() override {
    up = false;
    log_ << QStringLiteral("tray removed");
  }

  void press(bool primary) { emit pressed(primary); }
  void choose(const QString& key) { emit menuChosen(key); }

  std::optional<QString> failure;
  bool up = false;
  QString toolTip;
  QList<TrayMenuItem> menu;
  int menus = 0;
  int popUps = 0;

 private:
  QStringList& log_;
};

}  // namespace pylo::test
