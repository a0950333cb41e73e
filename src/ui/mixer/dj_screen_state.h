#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "domain/library/track.h"
#include "ui/mixer/deck_bands.h"

namespace pylo {

class MixerController;

// One deck as the DJ page shows it, read from the mixer on every change; the record's turn
// is kept here and advanced by the page's frames.
class DeckView : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the DJ page's state")
  Q_PROPERTY(QString letter READ letter CONSTANT)
  Q_PROPERTY(bool deckA READ deckA CONSTANT)
  Q_PROPERTY(bool hasTrack READ hasTrack NOTIFY changed)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString artist READ artist NOTIFY changed)
  Q_PROPERTY(QString artPath READ artPath NOTIFY changed)
  Q_PROPERTY(QString loadLabel READ loadLabel NOTIFY changed)
  Q_PROPERTY(QString loadName READ loadName NOTIFY changed)
  Q_PROPERTY(bool playing READ playing NOTIFY changed)
  Q_PROPERTY(bool held READ held NOTIFY changed)
  Q_PROPERTY(QString playLabel READ playLabel NOTIFY changed)
  Q_PROPERTY(QString cueLabel READ cueLabel NOTIFY changed)
  Q_PROPERTY(double tempo READ tempo NOTIFY changed)
  Q_PROPERTY(QString pitchText READ pitchText NOTIFY changed)
  Q_PROPERTY(QString positionText READ positionText NOTIFY changed)
  Q_PROPERTY(QString lengthText READ lengthText NOTIFY changed)
  Q_PROPERTY(double progress READ progress NOTIFY changed)
  Q_PROPERTY(double gain READ gain NOTIFY changed)
  Q_PROPERTY(double angle READ angle NOTIFY angleChanged)

 public:
  DeckView(MixerController& mixer, bool deckA, QObject* parent = nullptr);

  QString letter() const { return deckA_ ? QStringLiteral("A") : QStringLiteral("B"); }
  bool deckA() const { return deckA_; }
  bool hasTrack() const;
  QString title() const;
  QString artist() const;
  QString artPath() const;
  QString loadLabel() const;
  // "Load deck A", what readers hear for the load button.
  QString loadName() const;
  bool playing() const;
  bool held() const;
  QString playLabel() const;
  QString cueLabel() const;
  double tempo() const;
  QString pitchText() const;
  QString positionText() const;
  QString lengthText() const;
  double progress() const;
  double gain() const;
  double angle() const { return angle_; }

  Q_INVOKABLE void togglePlay();
  Q_INVOKABLE void cue();
  Q_INVOKABLE void setTempo(double tempo);
  Q_INVOKABLE void resetTempo() { setTempo(1.0); }
  // The hand on the record: the pointer's place within the platter's square.
  Q_INVOKABLE void grab(double x, double y, double width, double height);
  Q_INVOKABLE void drag(double x, double y, double width, double height);
  Q_INVOKABLE void letGo();

  // The page's frame: the record turns with the sound while the deck plays.
  void advance(double seconds, bool reducedMotion);
  void mixerChanged(bool reducedMotion);

 signals:
  void changed();
  void angleChanged();

 private:
  void setAngle(double angle);

  MixerController& mixer_;
  bool deckA_;
  double angle_ = 0;
  double grabAngle_ = 0;
  bool dragging_ = false;
  qint64 lastDragNs_ = 0;
};

// The DJ page: two decks, the crossfader, the spectrum rings' frame loop and the deck picker.
// Opens the mixer when made and closes it when gone.
class DjScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by DjView")
  Q_PROPERTY(bool ready READ ready NOTIFY changed)
  Q_PROPERTY(bool unavailable READ unavailable NOTIFY changed)
  Q_PROPERTY(bool starting READ starting NOTIFY changed)
  Q_PROPERTY(double crossfade READ crossfade NOTIFY changed)
  Q_PROPERTY(double gainA READ gainA NOTIFY changed)
  Q_PROPERTY(double gainB READ gainB NOTIFY changed)
  Q_PROPERTY(pylo::DeckView* deckA READ deckA CONSTANT)
  Q_PROPERTY(pylo::DeckView* deckB READ deckB CONSTANT)
  Q_PROPERTY(pylo::DeckSpectrum* spectrum READ spectrumItem CONSTANT)
  Q_PROPERTY(bool reducedMotion READ reducedMotion WRITE setReducedMotion NOTIFY reducedMotionChanged)

 public:
  // `songs` gives the library's songs in the order of its song view.
  DjScreenState(MixerController& mixer, std::function<TrackList()> songs, QObject* parent = nullptr);
  ~DjScreenState() override;

  bool ready() const;
  bool unavailable() const;
  bool starting() const { return !ready() && !unavailable(); }
  double crossfade() const;
  double gainA() const;
  double gainB() const;
  DeckView* deckA() const { return deckA_; }
  DeckView* deckB() const { return deckB_; }
  DeckSpectrum& spectrum() { return spectrum_; }
  DeckSpectrum* spectrumItem() { return &spectrum_; }
  bool reducedMotion() const { return reducedMotion_; }
  void setReducedMotion(bool reduced);

  Q_INVOKABLE void setCrossfade(double x);
  Q_INVOKABLE QString pickerTitle(bool deckA) const;
  // The songs that are files on this device: {title, artist, artPath} per row.
  Q_INVOKABLE QVariantList pickerRows();
  Q_INVOKABLE void loadPicked(bool deckA, int row);
  Q_INVOKABLE static double columnWidth(double windowWidth, bool desktop);

  // Whether the rings are fed: the engine runs, motion is allowed and a deck is heard.
  bool moving() const;
  // The words follow a new catalogue.
  void catalogueReplaced();
  // One displayed frame of `seconds` since the last.
  void frame(double seconds);

 signals:
  void changed();
  void reducedMotionChanged();

 private:
  void follow();

  QPointer<MixerController> mixer_;
  std::function<TrackList()> songs_;
  TrackList picked_;
  DeckView* deckA_;
  DeckView* deckB_;
  DeckSpectrum spectrum_;
  QTimer frames_;
  qint64 lastFrameNs_ = 0;
  bool reducedMotion_ = false;
};

}  // namespace pylo
