#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include "domain/library/track.h"

namespace pylo {

class TagsController;

// The edit-tags sheet of one song: every offered label as a chip, selected when the song has
// it, and a field for a label of the user's own. Follows the tags controller while open.
class EditTagsSheetState : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString artist READ artist CONSTANT)
  Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)

 public:
  EditTagsSheetState(TagsController& tags, TrackPtr track, QObject* parent = nullptr);

  QString title() const { return track_->title; }
  QString artist() const { return track_->displayArtist(); }
  QVariantList chips() const;

  Q_INVOKABLE void toggle(const QString& label);
  // A blank text is ignored; a text equal to an offered label, ignoring case, puts that label on.
  Q_INVOKABLE void add(const QString& text);

 signals:
  void changed();

 private:
  QPointer<TagsController> tags_;
  TrackPtr track_;
};

}  // namespace pylo
