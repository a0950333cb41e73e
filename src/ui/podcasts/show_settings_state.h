#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include "data/podcasts/subscription.h"

namespace pylo {

class PodcastsController;

// A web link the desktop may open: http or https with a host, else none.
std::optional<QUrl> outsideLinkOf(const QString& text);

struct ShowSettingsInputs {
  std::function<bool()> wifiOnly;
  // The player applies a show's new speed to a playing episode of it.
  std::function<void()> reapplySpeed;
  // Hands a link to the desktop; false when nothing took it.
  std::function<bool(const QUrl& link)> openOutside;
  std::function<void(const QString& text)> copyText;
  // Drops the show's pages from the navigation stacks.
  std::function<void(const QString& feed)> forgetPages;
};

// One followed show's settings: notifications, order, the newest kept downloaded, deletion
// after playing and speed, each written at once; its web page, its feed address and unfollowing.
class ShowSettingsState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the show settings sheet's view")
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(bool notify READ notify NOTIFY changed)
  Q_PROPERTY(bool oldestFirst READ oldestFirst NOTIFY changed)
  Q_PROPERTY(bool deleteAfterPlayed READ deleteAfterPlayed NOTIFY changed)
  Q_PROPERTY(bool offersDeleteAfterPlayed READ offersDeleteAfterPlayed NOTIFY changed)
  // {value, label, selected}
  Q_PROPERTY(QVariantList keepChips READ keepChips NOTIFY changed)
  Q_PROPERTY(QVariantList speedChips READ speedChips NOTIFY changed)
  Q_PROPERTY(QString keepNote READ keepNote NOTIFY changed)
  Q_PROPERTY(bool hasLink READ hasLink NOTIFY changed)
 public:
  ShowSettingsState(PodcastsController& podcasts, Subscription opened, ShowSettingsInputs inputs,
                    QObject* parent = nullptr);

  // The show as followed now, or as it was opened once it is no longer followed.
  Subscription shown() const;
  QString title() const { return shown().show.title; }
  bool notify() const { return shown().notify; }
  bool oldestFirst() const { return shown().oldestFirst; }
  bool deleteAfterPlayed() const { return shown().deleteAfterPlayed; }
  bool offersDeleteAfterPlayed() const { return shown().autoDownload >= 1; }
  QVariantList keepChips() const;
  QVariantList speedChips() const;
  QString keepNote() const;
  bool hasLink() const { return !shown().show.link.isEmpty(); }

  Q_INVOKABLE void toggleNotify();
  Q_INVOKABLE void toggleOldestFirst();
  Q_INVOKABLE void toggleDeleteAfterPlayed();
  Q_INVOKABLE void setKeep(int count);
  Q_INVOKABLE void setSpeed(double speed);
  // False when the link was refused or nothing took it.
  Q_INVOKABLE bool openShowPage();
  // The toast's text.
  Q_INVOKABLE QString copyFeed();
  Q_INVOKABLE QString unfollowTitle() const;
  // How many downloads stay on disk, in words.
  Q_INVOKABLE QString unfollowBody() const;
  Q_INVOKABLE void unfollow();

 signals:
  void changed();

 private:
  void update(const std::function<void(Subscription&)>& change);

  PodcastsController* podcasts_;
  Subscription opened_;
  ShowSettingsInputs inputs_;
};

}  // namespace pylo
