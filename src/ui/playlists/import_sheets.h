#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

#include "ui/actions/track_actions.h"
#include "ui/playlists/import_flow.h"
#include "ui/playlists/placeholder_sheet_state.h"

namespace pylo {

// The summary sheet after an import: the figures, and the ways on to the review, the export
// of the missing songs and the new playlist.
class ImportSummaryState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the import sheets")
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(int found READ found CONSTANT)
  Q_PROPERTY(int toCheck READ toCheck CONSTANT)
  Q_PROPERTY(int missing READ missing CONSTANT)
  Q_PROPERTY(QString spoken READ spoken CONSTANT)
  Q_PROPERTY(QString truncated READ truncated CONSTANT)
  Q_PROPERTY(QString checkRow READ checkRow CONSTANT)
  Q_PROPERTY(QString exportRow READ exportRow CONSTANT)
 public:
  ImportSummaryState(ImportSummary summary, SummaryTexts texts, QObject* parent = nullptr);

  // Closes the sheet with "review" or "done".
  std::function<void(const QString& how)> finished;
  std::function<void()> exportMissing;

  QString title() const { return texts_.title; }
  int found() const { return summary_.found; }
  int toCheck() const { return summary_.toCheck; }
  int missing() const { return summary_.missing; }
  QString spoken() const { return texts_.spoken; }
  QString truncated() const { return texts_.truncated; }
  QString checkRow() const { return texts_.checkRow; }
  QString exportRow() const { return texts_.exportRow; }

  Q_INVOKABLE void check();
  Q_INVOKABLE void exportList();
  Q_INVOKABLE void done();

 private:
  ImportSummary summary_;
  SummaryTexts texts_;
};

// The flows as the screens start them, over the engine's sheets and the container.
QCoro::Task<> startPlaylistImport(ActionScope scope);
QCoro::Task<std::optional<qint64>> importPlaylistFile(ActionScope scope);
QCoro::Task<std::optional<qint64>> importPlaylistLink(ActionScope scope);
// The link sheet with a new importer, closed with the sheet: a fetch holding a playlist.
QCoro::Task<std::optional<LinkFetch>> showLinkSheet(ActionScope scope);
QCoro::Task<> showImportSummary(ActionScope scope, ImportSummary summary);
void openImportReview(const ActionScope& scope, qint64 playlistId);
QCoro::Task<> showPlaceholderSheet(ActionScope scope, qint64 playlistId, QString placeholderId);

// The import's ports over the scope.
ImportFlowPorts filePortsOf(const ActionScope& scope);
// The placeholder sheet's inputs over the scope.
PlaceholderSheetInputs placeholderInputsOf(const ActionScope& scope);

}  // namespace pylo
