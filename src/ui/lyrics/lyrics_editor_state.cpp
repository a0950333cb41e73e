#include "ui/lyrics/lyrics_editor_state.h"

#include <QFileInfo>
#include <QVariantMap>

#include "core/async/workers.h"
#include "core/text/file_types.h"
#include "core/text/formatting.h"
#include "data/lyrics/lyrics_store.h"
#include "domain/lyrics/lyrics_parse.h"
#include "l10n/messages.h"
#include "state/lyrics/lyrics_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

QString breakAfterSlashes(const QString& label) {
  QString out = label;
  return out.replace(u" / "_s, u" /\u200B "_s);
}

LyricsEditorState::LyricsEditorState(LyricsEditorPorts ports, Track track, bool startInSync, QObject* parent)
    : QObject(parent), ports_(std::move(ports)), track_(std::move(track)) {
  const LyricsList stored = ports_.store->lyricsFor(track_.id);
  if (stored) {
    QStringList texts;
    for (const LyricLine& line : *stored) {
      texts.append(line.text);
      stamps_.append(line.startMs);
    }
    text_ = texts.join(u'\n');
  }
  timingMode_ = startInSync && stored && !stored->isEmpty();
}

LyricsEditorState::~LyricsEditorState() { *alive_ = false; }

QString LyricsEditorState::songLine() const { return track_.title + u" — "_s + track_.displayArtist(); }

void LyricsEditorState::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  emit textChanged();
}

QStringList LyricsEditorState::rowTexts() const {
  QStringList rows;
  for (const QString& piece : text_.split(u'\n')) {
    const QString row = piece.trimmed();
    if (!row.isEmpty()) rows.append(row);
  }
  return rows;
}

void LyricsEditorState::reconcile() {
  const qsizetype count = rowTexts().size();
  QList<std::optional<qint64>> next(count);
  for (qsizetype i = 0; i < count && i < stamps_.size(); ++i) next[i] = stamps_[i];
  if (next != stamps_) {
    stamps_ = std::move(next);
    emit rowsChanged();
  }
}

QVariantList LyricsEditorState::rows() const {
  QVariantList out;
  const QStringList texts = rowTexts();
  for (qsizetype i = 0; i < texts.size(); ++i) {
    const std::optional<qint64> stamp = i < stamps_.size() ? stamps_[i] : std::nullopt;
    out.append(QVariantMap{{u"text"_s, texts[i]},
                           {u"stamp"_s, stamp ? fmtMs(*stamp) : u"—:——"_s},
                           {u"timed"_s, stamp.has_value()}});
  }
  return out;
}

bool LyricsEditorState::current() const { return ports_.isCurrent && ports_.isCurrent(track_.id); }

bool LyricsEditorState::playing() const { return current() && ports_.playing && ports_.playing(); }

QString LyricsEditorState::positionText() const {
  if (!current() || !ports_.positionMs) return {};
  return fmtDuration(std::chrono::milliseconds(ports_.positionMs() / 1000 * 1000));
}

QString LyricsEditorState::importLabel() const { return breakAfterSlashes(L::of().cmnImportLyricsFile()); }

void LyricsEditorState::notePlayer() { emit playerChanged(); }

void LyricsEditorState::chooseMode(bool timing) {
  reconcile();
  if (timing == timingMode_) return;
  timingMode_ = timing;
  emit modeChanged();
  emit rowsChanged();
}

void LyricsEditorState::stamp(int row) {
  reconcile();
  if (row < 0 || row >= stamps_.size() || !ports_.positionMs) return;
  stamps_[row] = ports_.positionMs();
  emit rowsChanged();
}

void LyricsEditorState::playOrPause() {
  if (current()) {
    if (ports_.togglePlay) ports_.togglePlay();
  } else if (ports_.playAlone) {
    ports_.playAlone(track_);
  }
}

void LyricsEditorState::paste() {
  const QString pasted = ports_.clipboardText ? ports_.clipboardText().trimmed() : QString();
  if (pasted.isEmpty()) return;
  setText(pasted);
  reconcile();
  emit rowsChanged();
}

void LyricsEditorState::importFile() { QCoro::Task<> importing = importNow(); }

QCoro::Task<> LyricsEditorState::importNow() {
  const std::shared_ptr<bool> alive = alive_;
  if (!ports_.pickFile || !ports_.readFile) co_return;
  const std::optional<QString> chosen = co_await ports_.pickFile();
  if (!*alive) co_return;
  if (!chosen) {
    if (ports_.showError) ports_.showError(L::of().errNoFileChooser(), L::of().errNoFileChooserBody());
    co_return;
  }
  const QString path = *chosen;
  if (path.isEmpty()) co_return;
  const auto fail = [this](const QString& message) {
    if (ports_.showError) ports_.showError(L::of().errReadFile(), message);
  };
  if (!PyloFileTypes::hasExtension(path)) co_return fail(L::of().toastNoLyricsInFile());
  const Expected<QString, QString> read = co_await ports_.readFile(path);
  if (!*alive) co_return;
  if (!read) co_return fail(read.error());
  // Parsed off the UI thread: a chosen file can be large.
  auto parse = [name = QFileInfo(path).fileName(), text = *read] { return lyrics_text::parseImport(name, text); };
  const WorkerResult<std::optional<LyricLines>> parsed = co_await runOffUi(std::move(parse), u"lyrics-import"_s);
  if (!*alive) co_return;
  if (!parsed || !*parsed) co_return fail(L::of().toastNoLyricsInFile());
  const std::optional<LyricLines>& lines = *parsed;
  QStringList texts;
  QList<std::optional<qint64>> stamps;
  for (const LyricLine& line : *lines) {
    texts.append(line.text);
    stamps.append(line.startMs);
  }
  setText(texts.join(u'\n'));
  stamps_ = std::move(stamps);
  emit rowsChanged();
  if (anyTimed(*lines) && !timingMode_) {
    timingMode_ = true;
    emit modeChanged();
  }
}

void LyricsEditorState::save() {
  reconcile();
  const QStringList texts = rowTexts();
  LyricLines lines;
  for (qsizetype i = 0; i < texts.size(); ++i) lines.append(LyricLine{texts[i], stamps_[i]});
  ports_.store->setLyrics(track_.id, lines);
  if (ports_.controller) ports_.controller->noteManualEdit(track_.id);
  if (ports_.toast) ports_.toast(texts.isEmpty() ? L::of().leLyricsCleared() : L::of().leLyricsSaved());
  if (ports_.close) ports_.close();
}

}  // namespace pylo
