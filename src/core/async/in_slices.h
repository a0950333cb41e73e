#pragma once

#include <QtConcurrent/QtConcurrentMap>
#include <QtGlobal>
#include <algorithm>
#include <vector>

namespace pylo {

// Runs `work(slice, first, end)` over [0, count) cut in slices of `sliceSize`, side by side
// on the global pool when there are several; slice i covers [i * sliceSize, min(count, (i + 1) *
// sliceSize)). Returns once every slice is done.
template <typename Work>
void inSlices(qsizetype count, qsizetype sliceSize, Work work) {
  std::vector<qsizetype> slices(size_t((count + sliceSize - 1) / sliceSize));
  for (size_t i = 0; i < slices.size(); ++i) slices[i] = qsizetype(i);
  const auto run = [&](qsizetype slice) {
    const qsizetype first = slice * sliceSize;
    work(slice, first, std::min(count, first + sliceSize));
  };
  if (slices.size() > 1)
    QtConcurrent::blockingMap(slices, run);
  else if (!slices.empty())
    run(slices.front());
}

}  // namespace pylo
