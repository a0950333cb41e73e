#pragma once

#include <QObject>
#include <functional>
#include <qqmlintegration.h>

#include "core/startup/linux_data_import.h"
#include "l10n/messages.h"

namespace pylo {

// The question before the start-up goes on: copy the other package family's data into this
// installation, or start fresh. The first answer counts; after "Copy" its button reads
// "Copying…" and the other goes.
class DataImportQuestion : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the start-up")
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString body READ body CONSTANT)
  Q_PROPERTY(QString folder READ folder CONSTANT)
  Q_PROPERTY(QString staysBehind READ staysBehind CONSTANT)
  Q_PROPERTY(QString copyLabel READ copyLabel NOTIFY answeredChanged)
  Q_PROPERTY(QString freshLabel READ freshLabel CONSTANT)
  Q_PROPERTY(bool answered READ answered NOTIFY answeredChanged)
 public:
  DataImportQuestion(L words, LinuxDataImport import, QString home, std::function<void(bool)> onAnswer,
                     QObject* parent = nullptr);

  QString title() const { return words_.diTitle(); }
  QString body() const;
  // The source folder, with the home folder shown as "~".
  QString folder() const;
  QString staysBehind() const { return words_.diStaysBehind(); }
  QString copyLabel() const { return answered_ ? words_.diCopying() : words_.diCopy(); }
  QString freshLabel() const { return words_.diFresh(); }
  bool answered() const { return answered_; }

  Q_INVOKABLE void answer(bool copy);

 signals:
  void answeredChanged();

 private:
  L words_;
  LinuxDataImport import_;
  QString home_;
  std::function<void(bool)> onAnswer_;
  bool answered_ = false;
};

}  // namespace pylo
