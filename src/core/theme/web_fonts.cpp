#include "core/theme/web_fonts.h"

#include <QDebug>
#include <QFontDatabase>
#include <QStringDecoder>

#include "core/net/http_get.h"

namespace pylo {

namespace {

const QString family = QStringLiteral("Roboto");
const QStringList files = {QStringLiteral("fonts/Roboto-400.woff2"), QStringLiteral("fonts/Roboto-500.woff2"),
                           QStringLiteral("fonts/Roboto-700.woff2")};
const QString licenseFile = QStringLiteral("fonts/OFL.txt");

QCoro::Task<> registerWithEngine(QString, QList<QByteArray> fonts) {
  for (const QByteArray& font : fonts) QFontDatabase::addApplicationFontFromData(font);
  co_return;
}

}  // namespace

QCoro::Task<Expected<QByteArray, QString>> readBesidePage(QUrl base, QString path) {
  const QUrl address = base.resolved(QUrl(path));
  Expected<QByteArray, HttpGetError> answer = co_await httpGet(address);
  if (answer) co_return std::move(answer).value();
  if (answer.error().kind == HttpGetFailure::status) {
    co_return Unexpected{path + QStringLiteral(": HTTP ") + QString::number(answer.error().status)};
  }
  co_return Unexpected{path + QStringLiteral(": ") + answer.error().message};
}

QCoro::Task<std::optional<LicenseEntry>> webFontLicense(WebFontReader read) {
  const Expected<QByteArray, QString> bytes = co_await read(licenseFile);
  if (!bytes) {
    qDebug().noquote() << "Pylo: could not read the Roboto font license (" + bytes.error() + ")";
    co_return std::nullopt;
  }
  QStringDecoder decode(QStringDecoder::Utf8);
  QString text = decode(*bytes);
  if (text.trimmed().isEmpty()) co_return std::nullopt;
  co_return LicenseEntry{family, text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))};
}

QCoro::Task<int> loadWebFonts(WebFontOptions options) {
  if (!options.web.value_or(false)) co_return 0;
  WebFontReader read = options.read;
  if (!read) read = [base = options.pageBase](QString path) { return readBesidePage(base, path); };
  QList<QByteArray> fonts;
  for (const QString& path : files) {
    const Expected<QByteArray, QString> bytes = co_await read(path);
    if (bytes) {
      fonts << *bytes;
    } else {
      qDebug().noquote() << "Pylo: web font " + path + " not loaded (" + bytes.error() + ")";
    }
  }
  if (fonts.isEmpty()) co_return 0;
  const WebFontRegistrar registrar = options.registrar ? options.registrar : WebFontRegistrar(registerWithEngine);
  co_await registrar(family, fonts);
  if (options.addLicenseSource) options.addLicenseSource([read] { return webFontLicense(read); });
  co_return int(fonts.size());
}

}  // namespace pylo
