#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "domain/library/track.h"
#include "domain/lyrics/lyric_line.h"

namespace pylo {

class LyricsController;
class LyricsStore;

// What the lyrics editor reaches outside itself; tests give fakes.
struct LyricsEditorPorts {
  LyricsStore* store = nullptr;
  LyricsController* controller = nullptr;
  std::function<qint64()> positionMs;
  // Whether this song is the queue's current one, and whether it plays.
  std::function<bool(const QString& trackId)> isCurrent;
  std::function<bool()> playing;
  std::function<void()> togglePlay;
  std::function<void(const Track& track)> playAlone;
  std::function<QString()> clipboardText;
  // A lyrics file chosen by the user, empty when cancelled; none when no chooser could open.
  std::function<QCoro::Task<std::optional<QString>>()> pickFile;
  // The file's text, or why it could not be read.
  std::function<QCoro::Task<Expected<QString, QString>>(QString path)> readFile;
  std::function<void(const QString& title, const QString& message)> showError;
  std::function<void(const QString& message)> toast;
  std::function<void()> close;
};

// The lyrics editor: the lyrics as text, one line per row, and a start stamp per row position,
// timed against the playing song in timing mode. Nothing is stored before Save.
class LyricsEditorState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the lyrics screens' views over the lyrics and the player")
  Q_PROPERTY(QString songLine READ songLine CONSTANT)
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  Q_PROPERTY(bool timingMode READ timingMode NOTIFY modeChanged)
  Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
  Q_PROPERTY(bool current READ current NOTIFY playerChanged)
  Q_PROPERTY(bool playing READ playing NOTIFY playerChanged)
  Q_PROPERTY(QString positionText READ positionText NOTIFY playerChanged)
  Q_PROPERTY(QString importLabel READ importLabel CONSTANT)
 public:
  LyricsEditorState(LyricsEditorPorts ports, Track track, bool startInSync, QObject* parent = nullptr);
  ~LyricsEditorState() override;

  QString songLine() const;
  QString text() const { return text_; }
  void setText(const QString& text);
  bool timingMode() const { return timingMode_; }
  // Each row as {text, stamp (the chip's words), timed}.
  QVariantList rows() const;
  const QList<std::optional<qint64>>& stamps() const { return stamps_; }
  QStringList rowTexts() const;
  bool current() const;
  bool playing() const;
  QString positionText() const;
  QString importLabel() const;

  void notePlayer();

  Q_INVOKABLE void chooseMode(bool timing);
  Q_INVOKABLE void stamp(int row);
  Q_INVOKABLE void playOrPause();
  Q_INVOKABLE void paste();
  Q_INVOKABLE void importFile();
  Q_INVOKABLE void save();

 signals:
  void textChanged();
  void modeChanged();
  void rowsChanged();
  void playerChanged();

 private:
  void reconcile();
  QCoro::Task<> importNow();

  LyricsEditorPorts ports_;
  Track track_;
  QString text_;
  QList<std::optional<qint64>> stamps_;
  bool timingMode_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// " / " becomes " /" + a zero-width space + " ", so a long label can wrap after a slash.
QString breakAfterSlashes(const QString& label);

}  // namespace pylo
