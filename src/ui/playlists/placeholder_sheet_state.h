#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

#include "domain/library/missing_song.h"
#include "domain/library/track.h"
#include "playback/preview_clip.h"
#include "state/playlists/playlist_resolver.h"
#include "state/playlists/playlists_controller.h"

namespace pylo {

// What the placeholder sheet reaches. Hooks of the catalogue resolver are empty until it is
// built: their rows are absent then.
struct PlaceholderSheetInputs {
  PlaylistsController* playlists = nullptr;
  std::function<TrackPtr(const QString& id)> trackFor;
  // The catalogue: one lookup, the fill of a whole playlist and whether one runs, a match's
  // playable address (the match's own one when unset).
  std::function<QCoro::Task<PreviewLookup>(QString placeholderId)> findOne;
  std::function<void(qint64 playlistId)> fillAll;
  std::function<bool()> fillRunning;
  std::function<QCoro::Task<std::optional<QString>>(CatalogueMatch match)> previewUri;
  // The clip player for previews; none: no preview row.
  PreviewClipFactory newClip;
  // The main player: whether it sounds, and its play/pause toggle.
  std::function<bool()> mainPlaying;
  std::function<void()> pauseMain;
  // The sheets of choosing: candidates and the library picker, then writing a choice.
  std::function<QCoro::Task<TrackPtr>(MissingSong record, TrackList candidates)> chooseCandidate;
  std::function<QCoro::Task<TrackPtr>(QString search)> pickFromLibrary;
  std::function<void(const PlaceholderFills& choices)> accept;
  std::function<void(const QUrl& address)> openOutside;
  std::function<void()> closeSheets;
  std::function<void(const QString& message, std::function<void()> action, const QString& actionLabel)> toast;
  std::function<void(const QString& message, const QString& error)> failure;
  QString languageCode;
  QString countryCode;
};

// One open placeholder sheet: what is known of the song and every way forward. Rebuilt from
// the playlists controller whenever it changes; empty once the placeholder has no record.
class PlaceholderSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the import sheets")
  Q_PROPERTY(bool present READ present NOTIFY changed)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString detail READ detail NOTIFY changed)
  Q_PROPERTY(QString sourceLine READ sourceLine NOTIFY changed)
  Q_PROPERTY(QString checkLabel READ checkLabel NOTIFY changed)
  Q_PROPERTY(bool findPreviewShown READ findPreviewShown NOTIFY changed)
  Q_PROPERTY(bool searching READ searching NOTIFY changed)
  Q_PROPERTY(bool previewShown READ previewShown NOTIFY changed)
  Q_PROPERTY(bool previewLoading READ previewLoading NOTIFY changed)
  Q_PROPERTY(bool previewPlaying READ previewPlaying NOTIFY changed)
  Q_PROPERTY(QString findAllLabel READ findAllLabel NOTIFY changed)
  Q_PROPERTY(QVariantList listenRows READ listenRows CONSTANT)
  Q_PROPERTY(QVariantList buyRows READ buyRows CONSTANT)
 public:
  PlaceholderSheetState(PlaceholderSheetInputs inputs, qint64 playlistId, QString placeholderId,
                        QObject* parent = nullptr);
  ~PlaceholderSheetState() override;

  bool present() const { return record_.has_value(); }
  QString title() const;
  QString detail() const;
  // "On YouTube: …" when the row's raw text says more than its title.
  QString sourceLine() const;
  // Empty: no row.
  QString checkLabel() const;
  bool findPreviewShown() const;
  bool searching() const { return searching_; }
  bool previewShown() const;
  bool previewLoading() const { return loading_; }
  bool previewPlaying() const { return clip_ && clip_->playing(); }
  QString findAllLabel() const;
  // {label, badge} each, in `ListenService` and `BuyStore` order.
  QVariantList listenRows() const;
  QVariantList buyRows() const;

  Q_INVOKABLE void checkMatches();
  Q_INVOKABLE void findPreview();
  Q_INVOKABLE void togglePreview();
  Q_INVOKABLE void findAllPreviews();
  Q_INVOKABLE void pickFromLibrary();
  Q_INVOKABLE void openListen(int service);
  Q_INVOKABLE void openBuy(int store);
  Q_INVOKABLE void removeRow();
  // The sheet has closed: the preview player goes, which ends a playing preview.
  Q_INVOKABLE void closed();
  // The resolver's state moved.
  void refresh();

 signals:
  void changed();

 private:
  TrackList candidates() const;
  QCoro::Task<> runLookup();
  QCoro::Task<> startPreview();
  void openOutside(const QUrl& address);

  PlaceholderSheetInputs inputs_;
  qint64 playlistId_;
  QString key_;
  std::optional<MissingSong> record_;
  bool searching_ = false;
  bool loading_ = false;
  bool open_ = true;
  std::unique_ptr<PreviewClip> clip_;
};

}  // namespace pylo
