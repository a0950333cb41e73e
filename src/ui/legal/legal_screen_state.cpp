#include "ui/legal/legal_screen_state.h"

#include <QPointer>
#include <QVariantMap>
#include <algorithm>

#include "domain/legal/legal_documents.h"
#include "l10n/messages.h"

namespace pylo {
namespace {

QString kindOf(const LegalBlock& block) {
  if (block.heading) return QStringLiteral("heading");
  return block.bullet ? QStringLiteral("bullet") : QStringLiteral("paragraph");
}

}  // namespace

QVariantList legalBlockRows(const LegalDocument& document) {
  QVariantList rows;
  for (const LegalBlock& block : document.blocks)
    rows.append(QVariantMap{{QStringLiteral("text"), block.text}, {QStringLiteral("kind"), kindOf(block)}});
  return rows;
}

QVariantList licenseParagraphRows(const LicensedPackage& package) {
  QVariantList rows;
  for (qsizetype i = 0; i < package.entries.size(); ++i) {
    bool first = true;
    for (const LicenseParagraph& paragraph : licenseParagraphs(package.entries.at(i).text)) {
      rows.append(QVariantMap{{QStringLiteral("text"), paragraph.text},
                              {QStringLiteral("indent"), std::clamp(paragraph.indent, 0, 8)},
                              {QStringLiteral("dividerBefore"), first && i > 0}});
      first = false;
    }
  }
  return rows;
}

LegalScreenState::LegalScreenState(LegalInputs inputs, QObject* parent) : QObject(parent), inputs_(std::move(inputs)) {}

QString LegalScreenState::page() const {
  switch (top()) {
    case Page::legal: return QStringLiteral("legal");
    case Page::document: return QStringLiteral("document");
    case Page::licenses: return QStringLiteral("licenses");
    case Page::package: return QStringLiteral("package");
  }
  return {};
}

QString LegalScreenState::title() const {
  switch (top()) {
    case Page::legal: return L::of().legalTitle();
    case Page::document: return legalDocuments().at(document_).title;
    case Page::licenses: return L::of().legalLicenses();
    case Page::package: {
      const QVariantList list = packages();
      return package_ < list.size() ? list.at(package_).toMap().value(QStringLiteral("name")).toString() : QString();
    }
  }
  return {};
}

QStringList LegalScreenState::rows() const {
  QStringList rows;
  for (const LegalDocument& document : legalDocuments()) rows.append(document.title);
  rows.append(L::of().legalLicenses());
  return rows;
}

QString LegalScreenState::englishOnlyLine() const { return englishOnly() ? L::of().legalEnglishOnlyShort() : QString(); }
QString LegalScreenState::whyTitle() const { return L::of().legalEnglishOnlyTitle(); }
QString LegalScreenState::whyText() const { return L::of().legalEnglishOnly(); }
QString LegalScreenState::contactLine() const { return L::of().legalContact(inputs_.contact); }
QString LegalScreenState::openInBrowserLabel() const { return L::of().a11yOpenInBrowser(); }
QString LegalScreenState::licensesIntro() const { return L::of().legalLicensesIntro(); }
QString LegalScreenState::licensesFailed() const { return L::of().legalLicensesFailed(); }
QString LegalScreenState::tryAgainLabel() const { return L::of().commonTryAgain(); }

QString LegalScreenState::updated() const {
  return top() == Page::document ? legalDocuments().at(document_).updated : QString();
}

QVariantList LegalScreenState::blocks() const {
  return top() == Page::document ? legalBlockRows(legalDocuments().at(document_)) : QVariantList();
}

bool LegalScreenState::hasWebCopy() const {
  return top() == Page::document && legalDocuments().at(document_).webUrl(inputs_.site).has_value();
}

QString LegalScreenState::licensesState() const {
  if (!licenses_) return QStringLiteral("waiting");
  return *licenses_ && !(*licenses_)->isEmpty() ? QStringLiteral("ready") : QStringLiteral("failed");
}

QVariantList LegalScreenState::packages() const {
  QVariantList list;
  if (licensesState() != QStringLiteral("ready")) return list;
  for (const LicensedPackage& package : **licenses_)
    list.append(QVariantMap{{QStringLiteral("name"), package.name},
                            {QStringLiteral("count"), L::of().legalLicenseCount(package.entries.size())}});
  return list;
}

QVariantList LegalScreenState::entries() const { return top() == Page::package ? packageRows_ : QVariantList(); }

void LegalScreenState::push(Page page) {
  pages_.append(page);
  emit changed();
}

void LegalScreenState::openRow(int index) {
  if (top() != Page::legal || index < 0) return;
  if (index < legalDocuments().size()) {
    document_ = index;
    push(Page::document);
  } else if (index == legalDocuments().size()) {
    push(Page::licenses);
    QCoro::Task<> loading = loadLicenses();
  }
}

void LegalScreenState::openPackage(int index) {
  if (top() != Page::licenses || licensesState() != QStringLiteral("ready") || index < 0 ||
      index >= (*licenses_)->size())
    return;
  package_ = index;
  packageRows_ = licenseParagraphRows((*licenses_)->at(index));
  push(Page::package);
}

void LegalScreenState::openWebCopy() {
  if (top() != Page::document) return;
  if (const std::optional<QUrl> url = legalDocuments().at(document_).webUrl(inputs_.site); url && inputs_.openUrl)
    inputs_.openUrl(*url);
}

void LegalScreenState::retry() {
  if (top() != Page::licenses) return;
  QCoro::Task<> loading = loadLicenses();
}

bool LegalScreenState::back() {
  if (pages_.isEmpty()) return false;
  pages_.removeLast();
  emit changed();
  return true;
}

QCoro::Task<> LegalScreenState::loadLicenses() {
  const int attempt = ++attempt_;
  licenses_.reset();
  emit changed();
  if (!inputs_.collect) co_return;
  const QPointer<LegalScreenState> alive(this);
  std::optional<QList<LicensedPackage>> found = co_await inputs_.collect();
  if (!alive || attempt != attempt_) co_return;
  licenses_ = std::move(found);
  emit changed();
}

}  // namespace pylo
