#include "ui/shell/data_import_question.h"

namespace pylo {

DataImportQuestion::DataImportQuestion(L words, LinuxDataImport import, QString home,
                                       std::function<void(bool)> onAnswer, QObject* parent)
    : QObject(parent),
      words_(std::move(words)),
      import_(std::move(import)),
      home_(std::move(home)),
      onAnswer_(std::move(onAnswer)) {}

QString DataImportQuestion::body() const {
  return import_.sourceKind == LinuxDataSource::flatpak ? words_.diBodyFromFlatpak() : words_.diBodyFromPackage();
}

QString DataImportQuestion::folder() const {
  if (!home_.isEmpty() && import_.source.startsWith(home_ + QLatin1Char('/')))
    return QStringLiteral("~") + import_.source.mid(home_.size());
  return import_.source;
}

void DataImportQuestion::answer(bool copy) {
  if (answered_) return;
  answered_ = true;
  emit answeredChanged();
  if (onAnswer_) onAnswer_(copy);
}

}  // namespace pylo
