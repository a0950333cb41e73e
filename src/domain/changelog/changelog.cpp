#include "domain/changelog/changelog.h"

#include <QStringList>
#include <optional>
#include <functional>

namespace pylo {
namespace {

constexpr int kShownTextLength = 30;

// The block being collected: running text and bullets go on over several lines.
struct OpenBlock {
  std::optional<ChangelogBlockKind> kind;
  QStringList pieces;

  void closeInto(QList<ChangelogBlock>& blocks) {
    if (kind) {
      const QString text = pieces.join(u' ').trimmed();
      if (!text.isEmpty()) blocks.append({*kind, text});
    }
    kind.reset();
    pieces.clear();
  }
};

bool isSectionLine(const QString& line) {
  if (line.size() < 5 || !line.startsWith(QLatin1String("**")) || !line.endsWith(QLatin1String("**"))) return false;
  return !line.mid(2, line.size() - 4).contains(QLatin1String("**"));
}

// Walks the blocks from the first heading `takes` accepts up to the next heading.
QList<ChangelogBlock> walkFrom(const QString& text, const std::function<bool(const ChangelogBlock&)>& takes) {
  QList<ChangelogBlock> result;
  for (const ChangelogBlock& block : parseChangelog(text)) {
    if (block.kind == ChangelogBlockKind::version) {
      if (!result.isEmpty()) break;
      if (takes(block)) result.append(block);
    } else if (!result.isEmpty()) {
      result.append(block);
    }
  }
  return result;
}

}  // namespace

QString nameOf(ChangelogBlockKind kind) {
  switch (kind) {
    case ChangelogBlockKind::version: return QStringLiteral("version");
    case ChangelogBlockKind::section: return QStringLiteral("section");
    case ChangelogBlockKind::bullet: return QStringLiteral("bullet");
    case ChangelogBlockKind::paragraph: return QStringLiteral("paragraph");
  }
  return {};
}

QString ChangelogBlock::toString() const {
  const QString shown = text.size() > kShownTextLength ? text.left(kShownTextLength) + QChar(0x2026) : text;
  return nameOf(kind) + u'(' + shown + u')';
}

QList<ChangelogBlock> parseChangelog(const QString& text) {
  QList<ChangelogBlock> blocks;
  OpenBlock open;
  for (const QString& raw : text.split(u'\n')) {
    const QString line = raw.trimmed();
    if (line.isEmpty()) {
      open.closeInto(blocks);
    } else if (line.startsWith(QLatin1String("## "))) {
      open.closeInto(blocks);
      blocks.append({ChangelogBlockKind::version, line.mid(3).trimmed()});
    } else if (isSectionLine(line)) {
      open.closeInto(blocks);
      blocks.append({ChangelogBlockKind::section, line.mid(2, line.size() - 4)});
    } else if (line.startsWith(QLatin1String("- "))) {
      open.closeInto(blocks);
      open.kind = ChangelogBlockKind::bullet;
      open.pieces.append(line.mid(2).trimmed());
    } else {
      if (!open.kind) open.kind = ChangelogBlockKind::paragraph;
      open.pieces.append(line);
    }
  }
  open.closeInto(blocks);
  return blocks;
}

QString headingVersion(const QString& heading) {
  const QString trimmed = heading.trimmed();
  qsizetype end = 0;
  while (end < trimmed.size()) {
    const QChar c = trimmed.at(end);
    if (c.isSpace() || c == QChar(0x2014) || c == u'-') break;
    ++end;
  }
  return trimmed.left(end).trimmed();
}

QList<ChangelogBlock> versionBlocks(const QString& text, const QString& version) {
  const QString wanted = version.trimmed();
  if (wanted.isEmpty()) return {};
  return walkFrom(text, [&wanted](const ChangelogBlock& heading) { return headingVersion(heading.text) == wanted; });
}

QList<ChangelogBlock> newestVersionBlocks(const QString& text) {
  return walkFrom(text, [](const ChangelogBlock&) { return true; });
}

}  // namespace pylo
