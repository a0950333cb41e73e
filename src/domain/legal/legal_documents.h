#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace pylo {

// One unit of a legal document: a heading, an item of a bulleted list, or a paragraph.
struct LegalBlock {
  QString text;
  bool heading = false;
  bool bullet = false;
};

// A built-in legal document. They exist in English alone: the one version that binds.
struct LegalDocument {
  QString title;
  QString updated;
  QList<LegalBlock> blocks;
  // Where the same document stands on the product site; none when it is only here.
  std::optional<QString> path;

  // The site's base address (scheme and host) followed by `path`; none without a path.
  std::optional<QUrl> webUrl(const QUrl& site) const;
};

// Each call builds the document anew.
LegalDocument privacyPolicyFor();
LegalDocument termsOfUseFor();

// The privacy policy and the terms of use, built once.
const LegalDocument& privacyPolicy();
const LegalDocument& termsOfUse();
const QList<LegalDocument>& legalDocuments();

}  // namespace pylo
