#include "ui/playlists/link_sheet_state.h"

#include <QPointer>

#include "l10n/messages.h"

namespace pylo {

using namespace Qt::StringLiterals;

QString linkProblemWords(const L& l, LinkProblem problem) {
  switch (problem) {
    case LinkProblem::notALink: return l.impLinkNotALink();
    case LinkProblem::spotifyUseFile: return l.impLinkSpotifyFile();
    case LinkProblem::spotifyFailed: return l.impLinkSpotifyFailed();
    case LinkProblem::spotifyBusy: return l.impLinkSpotifyBusy();
    case LinkProblem::deezerNotFound: return l.impLinkDeezerNotFound();
    case LinkProblem::deezerBusy: return l.impLinkDeezerBusy();
    case LinkProblem::deezerUnreachable: return l.impLinkDeezerUnreachable();
    case LinkProblem::youtubeSignIn: return l.impYoutubeSignIn();
    case LinkProblem::youtubeUnavailable: return l.impLinkYoutubeUnavailable();
    case LinkProblem::youtubeNotFound: return l.impLinkYoutubeNotFound();
    case LinkProblem::youtubePrivate: return l.impLinkYoutubePrivate();
    case LinkProblem::youtubeQuota: return l.impLinkYoutubeQuota();
    case LinkProblem::youtubeBusy: return l.impLinkYoutubeBusy();
    case LinkProblem::youtubeUnreachable: return l.impLinkYoutubeUnreachable();
    case LinkProblem::youtubeFailed: return l.impLinkYoutubeFailed();
    case LinkProblem::empty: return l.impLinkEmpty();
  }
  return {};
}

QUrl youtubeTermsUrl() { return QUrl(u"https://www.youtube.com/t/terms"_s); }

LinkSheetState::LinkSheetState(QObject* parent) : QObject(parent) {}

void LinkSheetState::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  problem_.reset();
  emit changed();
}

QString LinkSheetState::problem() const {
  if (!problem_) return {};
  const L& l = L::of();
  return l.impLinkFailed() + u". "_s + linkProblemWords(l, *problem_);
}

void LinkSheetState::show(LinkProblem problem) {
  problem_ = problem;
  emit changed();
}

void LinkSheetState::go() {
  if (busy_) return;
  const std::optional<PlaylistLink> link = PlaylistLink::parse(text_);
  if (!link) return show(LinkProblem::notALink);
  const bool video = link->service == LinkService::youtube || link->service == LinkService::youtubeMusic;
  if (video && !(signedIn && signedIn())) return show(LinkProblem::youtubeSignIn);
  if (!fetch) return show(LinkProblem::deezerUnreachable);
  busy_ = true;
  problem_.reset();
  emit changed();
  read(*link);
}

QCoro::Task<> LinkSheetState::read(PlaylistLink link) {
  QPointer<LinkSheetState> self(this);
  const LinkFetch fetched = co_await fetch(link);
  if (!self || !open_) co_return;
  if (!fetched.problem && fetched.playlist) {
    if (finished) finished(fetched);
    co_return;
  }
  busy_ = false;
  show(fetched.problem.value_or(LinkProblem::empty));
}

void LinkSheetState::openTerms() {
  if (openOutside) openOutside(youtubeTermsUrl());
}

}  // namespace pylo
