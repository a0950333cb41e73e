#pragma once

#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "ui/lyrics/lyrics_editor_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// Where no portal answers, the program's own file dialog for a lyrics file; set by the start-up.
std::function<QCoro::Task<QString>()>& lyricsFileDialog();
// The portal's open dialog for one lyrics file, else that dialog: the path, empty when
// cancelled, none when neither could open.
QCoro::Task<std::optional<QString>> pickLyricsFile();

// The lyrics editor's reach to the lyrics, the player, the clipboard and the file chooser for
// the song `trackId`: `editor` is none until the item stands below the app's scope.
class LyricsEditorView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  // Set once the sheet's options are known; the editor is made for the first song named.
  Q_PROPERTY(QString trackId READ trackId WRITE setTrackId NOTIFY editorChanged)
  Q_PROPERTY(bool startInSync MEMBER startInSync_)
  Q_PROPERTY(pylo::LyricsEditorState* editor READ editor NOTIFY editorChanged)
 public:
  explicit LyricsEditorView(QQuickItem* parent = nullptr);
  ~LyricsEditorView() override;

  LyricsEditorState* editor() const { return state_.get(); }
  QString trackId() const { return trackId_; }
  void setTrackId(const QString& trackId);

 signals:
  void editorChanged();
  // Save ended the editing.
  void closeRequested();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  void makeEditor();

  AppServices* services_ = nullptr;
  QQmlEngine* engine_ = nullptr;
  QString trackId_;
  bool startInSync_ = false;
  std::unique_ptr<LyricsEditorState> state_;
};

}  // namespace pylo
