#include "ui/podcasts/podcast_storage_state.h"

#include <algorithm>

#include "core/text/formatting.h"
#include "l10n/messages.h"
#include "state/podcasts/podcasts_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

PodcastStorageState::PodcastStorageState(PodcastsController& podcasts, PodcastStorageInputs inputs, QObject* parent)
    : QObject(parent), podcasts_(&podcasts), inputs_(std::move(inputs)), shows_({"feed", "label", "detail", "orphans"}) {
  load();
}

PodcastStorageState::~PodcastStorageState() { *alive_ = false; }

void PodcastStorageState::load() {
  const QMap<QString, qint64> sizes = podcasts_->storageByShow();
  QList<std::pair<QString, qint64>> entries(sizes.keyValueBegin(), sizes.keyValueEnd());
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  QList<QVariantMap> rows;
  QStringList keys;
  total_ = 0;
  for (const auto& [feed, bytes] : entries) {
    total_ += bytes;
    QString label = feed;
    if (feed.isEmpty()) {
      label = L::of().pcOrphanedFiles();
    } else if (const auto sub = podcasts_->subFor(feed); sub && !sub->show.title.isEmpty()) {
      label = sub->show.title;
    }
    rows << QVariantMap{{u"feed"_s, feed}, {u"label"_s, label}, {u"detail"_s, fmtBytes(bytes)}, {u"orphans"_s, feed.isEmpty()}};
    keys << (feed.isEmpty() ? u"#orphans"_s : feed);
  }
  shows_.setRows(std::move(rows), std::move(keys));
  emit changed();
}

QString PodcastStorageState::totalLine() const { return total_ > 0 ? L::of().icuSizeOnDevice(fmtBytes(total_)) : QString(); }

bool PodcastStorageState::wifiOnly() const { return inputs_.wifiOnly ? inputs_.wifiOnly() : true; }

void PodcastStorageState::toggleWifiOnly() {
  if (inputs_.setWifiOnly) inputs_.setWifiOnly(!wifiOnly());
  emit changed();
}

void PodcastStorageState::clearRow(int row) {
  const QVariantMap picked = shows_.row(row);
  if (picked.isEmpty() || picked.value(u"orphans"_s).toBool()) return;
  [](PodcastStorageState* self, std::shared_ptr<bool> alive, PodcastsController* podcasts, QString feed) -> QCoro::Task<> {
    co_await podcasts->clearDownloadsOf(feed);
    if (*alive) self->load();
  }(this, alive_, podcasts_, picked.value(u"feed"_s).toString());
}

void PodcastStorageState::clearAll() {
  [](PodcastStorageState* self, std::shared_ptr<bool> alive, PodcastsController* podcasts) -> QCoro::Task<> {
    co_await podcasts->clearAllDownloads();
    if (*alive) self->load();
  }(this, alive_, podcasts_);
}

}  // namespace pylo
