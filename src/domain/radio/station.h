#pragma once

#include <QString>

namespace pylo {

// An internet-radio station as the radio favourites keep it.
struct Station {
  QString key;      // the directory's station id, or the stream address when there is none
  QString name;
  QString stream;
  QString favicon;
  QString country;
  QString tags;
  int bitrate = 0;
  QString codec;
  bool operator==(const Station&) const = default;
};

}  // namespace pylo
