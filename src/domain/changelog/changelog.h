#pragma once

#include <QList>
#include <QString>

namespace pylo {

// The looks of release notes, in the order the renderer picks them by.
enum class ChangelogBlockKind { version, section, bullet, paragraph };

// One block of release notes; its text is never empty.
struct ChangelogBlock {
  ChangelogBlockKind kind = ChangelogBlockKind::paragraph;
  QString text;

  bool operator==(const ChangelogBlock&) const = default;
  // "bullet(First thirty characters…)", for diagnostics.
  QString toString() const;
};

QString nameOf(ChangelogBlockKind kind);

// Release notes ("## " version headings, "**Section**" lines, "- " bullets, running text) as
// flat blocks in text order. Nothing else of Markdown is read: it stays literal text.
QList<ChangelogBlock> parseChangelog(const QString& text);

// The heading of `version` and the blocks up to the next heading; empty when the version is
// empty or no heading names it (compared exactly).
QList<ChangelogBlock> versionBlocks(const QString& text, const QString& version);

// The first heading and the blocks up to the next one; empty without any heading.
QList<ChangelogBlock> newestVersionBlocks(const QString& text);

// The version word of a heading: «1.4.0 — 2 March 2025» gives «1.4.0».
QString headingVersion(const QString& heading);

}  // namespace pylo
