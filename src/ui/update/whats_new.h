#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "data/update/app_version.h"
#include "data/update/update_manifest.h"
#include "domain/changelog/changelog.h"

namespace pylo {

class L;
class TimerSource;

// The notes to show for this version, and every block of the built-in changelog.
struct WhatsNewNotes {
  QList<ChangelogBlock> thisVersion;
  QList<ChangelogBlock> all;
};

// The text of the "CHANGELOG.md" that ships with the program, kept for the run once it was
// read with some text; "" when it cannot be read.
QString bundledChangelog();
// The version of the first line that begins with "## " (leading blanks do not count).
QString versionFromChangelog(const QString& text);

// Where the notes come from; each read is given up after 8 s for its fallback.
struct WhatsNewSources {
  std::function<QString()> changelog = bundledChangelog;
  std::function<QCoro::Task<AppVersion>()> version;
  std::function<QCoro::Task<QList<ReleaseNote>>()> releaseNotes;
  TimerSource* timers = nullptr;
};

// The running version's section of the changelog; else the manifest's notes of that version;
// else the newest section of the changelog.
QCoro::Task<WhatsNewNotes> resolveWhatsNew(WhatsNewSources sources);

// One opening of the "What's new" sheet: its rows while this version's notes show, and all of
// the changelog once "Earlier versions" was pressed (never back while the sheet is open).
class WhatsNewSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the what's new sheet's view")
  Q_PROPERTY(bool loading READ loading NOTIFY changed)
  Q_PROPERTY(bool showingAll READ showingAll NOTIFY changed)
  Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
  Q_PROPERTY(bool empty READ empty NOTIFY changed)
  Q_PROPERTY(bool offersEarlier READ offersEarlier NOTIFY changed)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString unavailableText READ unavailableText NOTIFY changed)
  Q_PROPERTY(QString englishNote READ englishNote NOTIFY changed)
  Q_PROPERTY(QString earlierLabel READ earlierLabel NOTIFY changed)

 public:
  WhatsNewSheetState(std::function<L()> words, QString localeTag, QObject* parent = nullptr);

  QCoro::Task<> load(QCoro::Task<WhatsNewNotes> notes);
  void setNotes(WhatsNewNotes notes);

  bool loading() const { return loading_; }
  bool showingAll() const { return showingAll_; }
  QVariantList rows() const;
  bool empty() const { return inUse().isEmpty(); }
  bool offersEarlier() const;
  QString title() const;
  QString unavailableText() const;
  // Only for a language other than English.
  QString englishNote() const;
  QString earlierLabel() const;

  Q_INVOKABLE void showAll();
  void catalogueReplaced() { emit changed(); }

 signals:
  void changed();

 private:
  const QList<ChangelogBlock>& inUse() const { return showingAll_ ? notes_.all : notes_.thisVersion; }

  std::function<L()> words_;
  QString localeTag_;
  WhatsNewNotes notes_;
  bool loading_ = true;
  bool showingAll_ = false;
};

struct WhatsNewCardInputs {
  std::function<QCoro::Task<QString>()> newestVersion;
  std::function<QString()> seen;
  std::function<void(const QString& version)> noteSeen;
  std::function<L()> words;
};

// The home screen's offer to read what changed, once per new changelog version: silent on the
// first run (the version is recorded), shown while the newest version is not the one seen,
// gone for good once its sheet was opened and closed, or it was dismissed.
class WhatsNewCardState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the what's new card's view")
  Q_PROPERTY(bool shown READ shown NOTIFY changed)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
  Q_PROPERTY(QString dismissLabel READ dismissLabel NOTIFY changed)

 public:
  explicit WhatsNewCardState(WhatsNewCardInputs inputs, QObject* parent = nullptr);

  QCoro::Task<> start();
  bool shown() const;
  QString title() const;
  QString subtitle() const;
  QString dismissLabel() const;
  const QString& version() const { return version_; }

  // The sheet opened from the card has closed.
  Q_INVOKABLE void sheetClosed();
  Q_INVOKABLE void dismiss();
  void catalogueReplaced() { emit changed(); }

 signals:
  void changed();

 private:
  void markSeen();

  WhatsNewCardInputs inputs_;
  QString version_;
  bool gone_ = false;
};

}  // namespace pylo
