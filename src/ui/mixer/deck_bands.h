#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <span>

namespace pylo {

// The spectrum both platters' rings draw: 32 bands of the whole mix and one level per deck.
// Bands jump to each new frame; levels rise at once and fall by 18 % a frame.
class DeckSpectrum : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the DJ page's state")
 public:
  static constexpr int bandCount = 32;
  using Bands = std::array<float, bandCount>;

  explicit DeckSpectrum(QObject* parent = nullptr) : QObject(parent) {}

  // The bin boundaries of the bands: 1, 2, 3 … 145, 170.
  static const std::array<int, bandCount + 1>& edges();

  const Bands& bands() const { return bands_; }
  float level(int deck) const { return levels_[std::size_t(deck)]; }

  // One frame of analysis values (fewer than 256 sink instead) with the decks' audible gains.
  void read(std::span<const float> values, float levelA, float levelB);
  // A frame without values; false once everything has faded to nothing.
  bool sink();
  void clear();

 signals:
  void changed();

 private:
  void lean(int index, float value);

  Bands bands_{};
  std::array<float, 2> levels_{};
};

}  // namespace pylo
