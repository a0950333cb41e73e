#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "domain/library/track.h"
#include "domain/links/find_elsewhere.h"

namespace pylo {

struct ActionScope;

// The "Hear the whole song" sheet: one row per service, each opening that service's search
// for the song (the catalogue's own page for a preview) outside the program.
class FindElsewhereState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the find-elsewhere action")
  // [{label, icon}] in the platform's order.
  Q_PROPERTY(QVariantList rows READ rows CONSTANT)

 public:
  FindElsewhereState(Track track, FindHosts hosts, bool applePlatform, QObject* parent = nullptr);

  // Closes every open sheet, then hands the address on.
  std::function<void()> closeSheets;
  std::function<void(const QUrl& address)> openUrl;

  QVariantList rows() const;
  Q_INVOKABLE void open(int index);

 private:
  Track track_;
  FindHosts hosts_;
  QList<MusicService> services_;
};

// Opens the sheet above the one on top; answers once it closes.
void showFindElsewhereSheet(const ActionScope& scope, const Track& track);

}  // namespace pylo
