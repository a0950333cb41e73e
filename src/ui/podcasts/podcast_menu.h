#pragma once

#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

namespace pylo {

class PodcastsController;

// What the podcasts menu's flows reach outside the controller; the view fills them from the
// engine and the desktop, tests with fakes.
struct PodcastMenuPorts {
  // The open dialog for an OPML file: its path, empty when cancelled.
  std::function<QCoro::Task<QString>()> pickOpml;
  // The save dialog with a suggested name: the chosen path, empty when cancelled, none when no
  // dialog answered (the export then goes into `exportFolder`).
  std::function<QCoro::Task<std::optional<QString>>(QString suggestedName)> pickSavePath;
  std::function<QString()> exportFolder;
  std::function<void(const QString& message)> toast;
  std::function<void(const QString& title, const QString& message)> error;
  // The page that started the flow is still shown.
  std::function<bool()> shown;
};

// The desktop's own open dialog for an OPML file where no portal answers: the chosen path, empty
// when cancelled. The start-up fills it; without it the import asks only the portal.
std::function<QCoro::Task<QString>()>& opmlPickDialog();

// The menu's choices, in order, as action-sheet rows ({icon, label, value, detail}); the
// feed check and the export only when something is followed.
QVariantList podcastMenuActions(bool anyFollowed);

// The largest OPML file read.
inline constexpr qint64 kLargestOpml = 5 * 1024 * 1024;

// The path an export writes: ".opml" added when the last segment has no dot.
QString exportPathFor(const QString& chosen);

// The flows of the menu and the header; each ends with its toast or error.
QCoro::Task<> importOpmlFlow(PodcastsController& podcasts, PodcastMenuPorts ports);
QCoro::Task<> exportOpmlFlow(PodcastsController& podcasts, PodcastMenuPorts ports);
QCoro::Task<> checkFeedsFlow(PodcastsController& podcasts, PodcastMenuPorts ports);
QCoro::Task<> addByAddressFlow(PodcastsController& podcasts, PodcastMenuPorts ports, QString address);

}  // namespace pylo
