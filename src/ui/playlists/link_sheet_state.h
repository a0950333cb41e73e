#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "data/playlists/link_import.h"

namespace pylo {

class L;

// The words of a link's problem.
QString linkProblemWords(const L& l, LinkProblem problem);

// The video site's terms of service.
QUrl youtubeTermsUrl();

// "Paste a link": the field, the problem of the last attempt and the read that runs.
class LinkSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the import sheets")
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
  Q_PROPERTY(bool busy READ busy NOTIFY changed)
  Q_PROPERTY(QString problem READ problem NOTIFY changed)
 public:
  explicit LinkSheetState(QObject* parent = nullptr);

  // Reads the link's playlist.
  std::function<QCoro::Task<LinkFetch>(PlaylistLink link)> fetch;
  // Video-site links need a signed-in user; this build has no sign-in, so it stays empty.
  std::function<bool()> signedIn;
  // Closes the sheet with a fetch that holds a playlist.
  std::function<void(const LinkFetch& fetch)> finished;
  std::function<void(const QUrl& address)> openOutside;

  QString text() const { return text_; }
  void setText(const QString& text);
  bool busy() const { return busy_; }
  // The whole line shown, empty without a problem.
  QString problem() const;
  std::optional<LinkProblem> problemKind() const { return problem_; }

  Q_INVOKABLE void go();
  Q_INVOKABLE void openTerms();
  // The sheet went away: an answer that comes later is dropped.
  void closed() { open_ = false; }

 signals:
  void changed();

 private:
  QCoro::Task<> read(PlaylistLink link);
  void show(LinkProblem problem);

  QString text_;
  bool busy_ = false;
  bool open_ = true;
  std::optional<LinkProblem> problem_;
};

}  // namespace pylo
