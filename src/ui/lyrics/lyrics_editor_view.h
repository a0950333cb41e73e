#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/lyrics/lyrics_editor_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The lyrics editor's reach to the lyrics, the player, the clipboard and the file chooser for
// the song `trackId`: `editor` is none until the item stands below the app's scope.
class LyricsEditorView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString trackId MEMBER trackId_)
  Q_PROPERTY(bool startInSync MEMBER startInSync_)
  Q_PROPERTY(pylo::LyricsEditorState* editor READ editor NOTIFY editorChanged)
 public:
  explicit LyricsEditorView(QQuickItem* parent = nullptr);
  ~LyricsEditorView() override;

  LyricsEditorState* editor() const { return state_.get(); }

 signals:
  void editorChanged();
  // Save ended the editing.
  void closeRequested();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  QString trackId_;
  bool startInSync_ = false;
  std::unique_ptr<LyricsEditorState> state_;
};

}  // namespace pylo
