#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"

namespace pylo {

// The 5 s silent clip that holds a song's slot in the player until its address is known.
class PendingAudio {
 public:
  static constexpr qsizetype clipSize = 80044;

  // `folder` is the application-support folder.
  explicit PendingAudio(QString folder);

  // 5 s of 8 kHz mono 16-bit silence as a RIFF/WAVE file.
  static QByteArray silenceWav();

  // The clip's file address, written when missing or of another length; calls share one
  // attempt, and a failed attempt is forgotten so that the next call tries again.
  QCoro::Task<std::optional<QUrl>> uri();

 private:
  std::optional<QUrl> ensureFile() const;

  QString folder_;
  std::optional<Completion<std::optional<QUrl>>> shared_;
};

}  // namespace pylo
