#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/licenses/license_registry.h"

namespace pylo {

struct LegalDocument;

// What the legal page reads and reaches.
struct LegalInputs {
  std::function<QString()> language;  // the interface language's code ("en")
  QUrl site;         // the product site's base address
  QString contact;   // the maker's e-mail address
  std::function<QCoro::Task<std::optional<QList<LicensedPackage>>>()> collect;
  std::function<void(const QUrl& url)> openUrl;
};

// The document's blocks for the page: {text, kind: "heading" | "bullet" | "paragraph"}.
QVariantList legalBlockRows(const LegalDocument& document);
// A package's licences as one list of paragraphs: {text, indent (0 to 8), dividerBefore (the
// first paragraph of every entry after the first)}.
QVariantList licenseParagraphRows(const LicensedPackage& package);

// The legal page and the pages it opens inside itself: a document, the licences list (read
// from the licence registry on each visit and each retry) and one package's licences. `back`
// closes the innermost of them.
class LegalScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the legal page's view")
  // "legal", "document", "licenses" or "package".
  Q_PROPERTY(QString page READ page NOTIFY changed)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QStringList rows READ rows NOTIFY changed)
  Q_PROPERTY(bool englishOnly READ englishOnly NOTIFY changed)
  Q_PROPERTY(QString englishOnlyLine READ englishOnlyLine NOTIFY changed)
  Q_PROPERTY(QString whyTitle READ whyTitle NOTIFY changed)
  Q_PROPERTY(QString whyText READ whyText NOTIFY changed)
  Q_PROPERTY(QString contactLine READ contactLine NOTIFY changed)
  Q_PROPERTY(QString updated READ updated NOTIFY changed)
  Q_PROPERTY(QVariantList blocks READ blocks NOTIFY changed)
  Q_PROPERTY(bool hasWebCopy READ hasWebCopy NOTIFY changed)
  Q_PROPERTY(QString openInBrowserLabel READ openInBrowserLabel NOTIFY changed)
  // "waiting", "failed" or "ready".
  Q_PROPERTY(QString licensesState READ licensesState NOTIFY changed)
  Q_PROPERTY(QString licensesIntro READ licensesIntro NOTIFY changed)
  Q_PROPERTY(QString licensesFailed READ licensesFailed NOTIFY changed)
  Q_PROPERTY(QString tryAgainLabel READ tryAgainLabel NOTIFY changed)
  // {name, count}
  Q_PROPERTY(QVariantList packages READ packages NOTIFY changed)
  Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)

 public:
  explicit LegalScreenState(LegalInputs inputs, QObject* parent = nullptr);

  QString page() const;
  QString title() const;
  // The documents' titles, then "Open-source licenses".
  QStringList rows() const;
  bool englishOnly() const { return inputs_.language && inputs_.language() != QStringLiteral("en"); }
  QString englishOnlyLine() const;
  QString whyTitle() const;
  QString whyText() const;
  QString contactLine() const;
  QString updated() const;
  QVariantList blocks() const;
  bool hasWebCopy() const;
  QString openInBrowserLabel() const;
  QString licensesState() const;
  QString licensesIntro() const;
  QString licensesFailed() const;
  QString tryAgainLabel() const;
  QVariantList packages() const;
  // The open package's paragraphs.
  QVariantList entries() const;

  // A row of the legal page: a document by its index, or the licences after them.
  Q_INVOKABLE void openRow(int index);
  Q_INVOKABLE void openPackage(int index);
  Q_INVOKABLE void openWebCopy();
  Q_INVOKABLE void retry();
  // Closes the innermost open page; false on the legal page itself.
  Q_INVOKABLE bool back();

  QCoro::Task<> loadLicenses();
  void catalogueReplaced() { emit changed(); }

 signals:
  void changed();

 private:
  enum class Page { legal, document, licenses, package };

  Page top() const { return pages_.isEmpty() ? Page::legal : pages_.last(); }
  void push(Page page);

  LegalInputs inputs_;
  QList<Page> pages_;
  int document_ = 0;
  int package_ = 0;
  QVariantList packageRows_;
  int attempt_ = 0;
  std::optional<std::optional<QList<LicensedPackage>>> licenses_;
};

}  // namespace pylo
