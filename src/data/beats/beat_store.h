#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "domain/beats/beat_records.h"

namespace pylo {

class EqualizerSettings;

// What the beat maker keeps: the custom pads ("customPads") and saved beats ("savedBeats"),
// one JSON text per item, and the pads' sound files in the folder "beats". Every read goes
// to the preferences; every write replaces the whole list.
class BeatStore {
 public:
  // Bounds on what is stored, so that a pasted file or a damaged preference cannot grow
  // without end.
  static constexpr qint64 maxPadBytes = 32 * 1024 * 1024;
  static constexpr int maxCustomPads = 48;
  static constexpr int maxSavedBeats = 500;
  static constexpr int maxBeatNameLength = 100;
  static constexpr int maxPadLabelLength = 24;
  static constexpr int maxPatternRows = 64;

  // `supportFolder` holds the "beats" folder.
  BeatStore(EqualizerSettings& settings, QString supportFolder);

  QString soundsFolder() const { return soundsFolder_; }

  // Pads whose file lies outside the sounds folder are left out.
  QList<Pad> loadPads() const;
  QCoro::Task<> savePads(const QList<Pad>& pads);
  // Writes the sound into the folder and appends the pad; none when it is too large, when
  // there are too many pads, or when the file cannot be written.
  QCoro::Task<std::optional<Pad>> savePad(QString label, QByteArray bytes, QString extension);
  QCoro::Task<> deletePadFile(QString id);

  QList<SavedBeat> loadBeats() const;
  // A beat of the same name in any letter case is replaced and the new one goes last. False
  // when the list is full.
  QCoro::Task<bool> saveBeat(SavedBeat beat);
  QCoro::Task<> deleteBeat(QString name);

 private:
  bool insideFolder(const Pad& pad) const;

  EqualizerSettings* settings_;
  QString soundsFolder_;
  // Gone with the store: a file write that ends after it adds no pad.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// The extension's ASCII letters and digits; "wav" when none are left.
QString cleanPadExtension(const QString& extension);

}  // namespace pylo
