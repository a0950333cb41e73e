#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

#include "domain/library/track.h"
#include "state/tagfill/tag_fill_controller.h"

namespace pylo {

// One song's tag fill in its sheet: looking the song up (by its tags, then by its sound), the
// message when nothing is to change, and the review of the proposed changes with a tick each.
class TagFillSheetState : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString phase READ phase NOTIFY changed)
  Q_PROPERTY(QString heading READ heading CONSTANT)
  Q_PROPERTY(QString songTitle READ songTitle CONSTANT)
  Q_PROPERTY(QString status READ status NOTIFY changed)
  Q_PROPERTY(QString message READ message NOTIFY changed)
  Q_PROPERTY(QString matchLine READ matchLine NOTIFY changed)
  Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
  Q_PROPERTY(QString cannotStore READ cannotStore NOTIFY changed)
  Q_PROPERTY(bool canApply READ canApply NOTIFY changed)
  Q_PROPERTY(QString closeLabel READ closeLabel CONSTANT)
  Q_PROPERTY(QString cancelLabel READ cancelLabel CONSTANT)
  Q_PROPERTY(QString applyLabel READ applyLabel CONSTANT)
  Q_PROPERTY(QString reviewHeading READ reviewHeading CONSTANT)

 public:
  TagFillSheetState(TagFillController& fill, TrackPtr track, QObject* parent = nullptr);

  // Starts the lookup once.
  void start();

  QString phase() const;
  QString heading() const;
  QString songTitle() const { return track_->title; }
  QString status() const;
  QString message() const { return message_; }
  QString matchLine() const;
  QVariantList rows() const;
  QString cannotStore() const;
  bool canApply() const;
  QString closeLabel() const;
  QString cancelLabel() const;
  QString applyLabel() const;
  QString reviewHeading() const;
  const std::optional<TagFillPlan>& plan() const { return plan_; }

  Q_INVOKABLE void toggle(int row);
  Q_INVOKABLE void apply();
  Q_INVOKABLE void close();

  // Told once: the reviewed plan on Apply, none otherwise.
  std::function<void(std::optional<TagFillPlan>)> finished;

 signals:
  void changed();

 private:
  QCoro::Task<> lookUp();
  void finish(std::optional<TagFillPlan> plan);

  QPointer<TagFillController> fill_;
  TrackPtr track_;
  bool started_ = false;
  bool listening_ = false;
  bool looking_ = true;
  bool done_ = false;
  QString message_;
  std::optional<TagFillPlan> plan_;
};

}  // namespace pylo
