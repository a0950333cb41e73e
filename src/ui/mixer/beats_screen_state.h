#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include <boost/json/object.hpp>

#include "domain/beats/beat_records.h"

namespace pylo {

class MixerController;

// What the beat maker reaches outside itself; the view fills them from the screen's scope,
// tests with fakes.
struct BeatsPorts {
  std::function<void(const QString& message)> toast;
  // The trimmed text, or none when cancelled or left empty.
  std::function<QCoro::Task<std::optional<QString>>(QString title, QString confirm, QString hint, QString initial,
                                                    int maxLength)>
      prompt;
  std::function<QCoro::Task<bool>(QString title, QString body, QString confirm)> confirm;
  // A picked audio file's path, or empty.
  std::function<QCoro::Task<QString>()> pickSound;
  // Hands the written file out; the error text when that failed.
  std::function<QCoro::Task<std::optional<QString>>(QString path, QString text)> share;
  std::function<void(QString message, QString error, std::function<void()> retry)> failure;
  std::function<QString()> folder;
  std::function<QDateTime()> now;
};

// A pad's name on screen: a custom pad's own, a built-in pad's catalogue word.
QString padDisplay(const Pad& pad);
// "Pylo_beat_120_BPM_2026-03-02_09.05.03.wav".
QString beatFileName(int bpm, const QDateTime& time);
// The name a picked file suggests: up to its first dot, at most 24 characters.
QString suggestedPadName(const QString& path);
// The picked file's extension in lower case, "wav" without one.
QString padExtension(const QString& path);

// The pad grid's columns for an available width: floor(width / 110) within 3..6, one fewer
// while the widest text (name or caption word) does not fit a tile, never below 2.
int padGridColumns(double width, double widestText);

// The beat maker: the pads, the loop grid, the tempo and the sequencer, the bottom bar's
// actions and the save sheet's. Opens the mixer when made and closes it when gone.
class BeatsScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by BeatsView")
  Q_PROPERTY(bool ready READ ready NOTIFY changed)
  Q_PROPERTY(bool unavailable READ unavailable NOTIFY changed)
  Q_PROPERTY(bool starting READ starting NOTIFY changed)
  Q_PROPERTY(int bpm READ bpm NOTIFY changed)
  Q_PROPERTY(int sliderBpm READ sliderBpm NOTIFY changed)
  Q_PROPERTY(bool running READ running NOTIFY changed)
  Q_PROPERTY(int playingStep READ playingStep NOTIFY stepChanged)
  Q_PROPERTY(int pulseMs READ pulseMs NOTIFY changed)
  Q_PROPERTY(bool patternEmpty READ patternEmpty NOTIFY changed)
  Q_PROPERTY(QVariantList pads READ pads NOTIFY padsChanged)
  Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
  Q_PROPERTY(int patternRevision READ patternRevision NOTIFY patternChanged)
  Q_PROPERTY(QString loopHeading READ loopHeading NOTIFY changed)
  Q_PROPERTY(QString saveSummary READ saveSummary NOTIFY changed)
  Q_PROPERTY(QVariantList savedBeats READ savedBeats NOTIFY changed)
  Q_PROPERTY(QString playLabel READ playLabel NOTIFY changed)

 public:
  BeatsScreenState(MixerController& mixer, BeatsPorts ports, QObject* parent = nullptr);
  ~BeatsScreenState() override;

  bool ready() const;
  bool unavailable() const;
  bool starting() const { return !ready() && !unavailable(); }
  int bpm() const;
  int sliderBpm() const;
  bool running() const;
  int playingStep() const;
  int pulseMs() const;
  bool patternEmpty() const;
  // {id, label, silent, caption, captionKind ("missing", "loop", "tap"), used, custom}.
  QVariantList pads() const { return pads_; }
  // {id, label}: one per pad, kept while the pads stay, so a square keeps its focus.
  QVariantList rows() const { return rows_; }
  // Moves with every change of the loop; the squares read `isOn` again then.
  int patternRevision() const { return revision_; }
  Q_INVOKABLE bool isOn(const QString& id, int step) const;
  Q_INVOKABLE bool rowLive(const QString& id) const;
  QString loopHeading() const;
  QString saveSummary() const;
  // {name, bpmText}.
  QVariantList savedBeats() const;
  QString playLabel() const;

  // Whether the pad sounded at the step the clock played last (never a silent pad).
  Q_INVOKABLE bool sounded(const QString& id) const;
  Q_INVOKABLE void hit(const QString& id);
  Q_INVOKABLE void toggleStep(const QString& id, int step);
  Q_INVOKABLE QString stepLabel(const QString& id, int step) const;
  Q_INVOKABLE void toggleSequencer();
  Q_INVOKABLE void setBpm(double bpm);
  Q_INVOKABLE void loadBeat(int index);
  Q_INVOKABLE void deleteBeat(int index);

  // The flows that wait for the user; each stops quietly when the screen has gone.
  Q_INVOKABLE void clear() { QCoro::Task<> t = askToClear(); }
  Q_INVOKABLE void keep() { QCoro::Task<> t = keepInPylo(); }
  Q_INVOKABLE void exportAudio() { QCoro::Task<> t = exportBeat(); }
  Q_INVOKABLE void addSound() { QCoro::Task<> t = importPadSound(); }
  Q_INVOKABLE void renamePad(const QString& id) { QCoro::Task<> t = renameFlow(id); }
  Q_INVOKABLE void removePad(const QString& id) { QCoro::Task<> t = removeFlow(id); }
  Q_INVOKABLE QString padName(const QString& id) const;
  Q_INVOKABLE static int columnsFor(double width, double widestText) { return padGridColumns(width, widestText); }

  QCoro::Task<> askToClear();
  QCoro::Task<> keepInPylo();
  QCoro::Task<> exportBeat();
  QCoro::Task<> importPadSound();
  QCoro::Task<> renameFlow(QString id);
  QCoro::Task<> removeFlow(QString id);

  void catalogueReplaced() { refresh(true); }

 signals:
  void changed();
  void padsChanged();
  void rowsChanged();
  void patternChanged();
  void stepChanged();

 private:
  std::optional<Pad> padOf(const QString& id) const;
  QVariantList padsNow() const;
  QVariantList rowsNow() const;
  // Tells only what moved: the pads and rows are lists that QML rebuilds whole.
  void refresh(bool words = false);

  QPointer<MixerController> mixer_;
  BeatsPorts ports_;
  QVariantList pads_;
  QVariantList rows_;
  int step_ = -1;
  int revision_ = 0;
  boost::json::object shownPattern_;
};

}  // namespace pylo
