#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"

namespace pylo {

// A licence text shown on the open-source notices screen.
struct LicenseEntry {
  QString name;
  QString text;
  bool operator==(const LicenseEntry&) const = default;
};

using LicenseSource = std::function<QCoro::Task<std::optional<LicenseEntry>>()>;
// A file's bytes, or the error's text.
using WebFontReader = std::function<QCoro::Task<Expected<QByteArray, QString>>(QString path)>;
using WebFontRegistrar = std::function<QCoro::Task<>(QString family, QList<QByteArray> fonts)>;

struct WebFontOptions {
  // Whether this is a build running in a web browser; none: the host decides, and only a
  // web host is one (never this desktop build).
  std::optional<bool> web;
  // The page's base address, configuration: the default reader resolves paths against it.
  QUrl pageBase;
  WebFontReader read;         // empty: readBesidePage against pageBase
  WebFontRegistrar registrar;  // empty: each font registered with the text engine
  std::function<void(LicenseSource)> addLicenseSource;
};

// The default text face's files served beside the page, registered in a browser build; the
// number of files registered. Never fails: a missing file is logged and skipped.
QCoro::Task<int> loadWebFonts(WebFontOptions options);

// One GET of `path` resolved against `base`: the body on status 200, else "path: HTTP code".
QCoro::Task<Expected<QByteArray, QString>> readBesidePage(QUrl base, QString path);

// The licence entry of the web font, read with `read`; none when the file is missing or empty.
QCoro::Task<std::optional<LicenseEntry>> webFontLicense(WebFontReader read);

}  // namespace pylo
