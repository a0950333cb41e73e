#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "domain/library/track.h"

namespace pylo {

class SongMarksController;

// The note sheet of one song: the note stored when it opened, and saving the field's text.
class NoteSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the note sheet's view")
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString initialNote READ initialNote CONSTANT)

 public:
  NoteSheetState(SongMarksController& marks, QString trackId, TrackPtr track, QObject* parent = nullptr);

  QString title() const { return track_ ? track_->title : QString(); }
  // Read once: the sheet does not follow later changes of the stored note.
  QString initialNote() const { return initial_; }
  // Stores the text, trimmed; a blank text removes the note.
  Q_INVOKABLE void save(const QString& text);

 private:
  SongMarksController& marks_;
  QString trackId_;
  TrackPtr track_;
  QString initial_;
};

}  // namespace pylo
