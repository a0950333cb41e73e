#pragma once

// Generators of large hostile inputs for the readers of outside input: the shapes of damaged
// or careless files that once cost superlinear time or memory. Each is about `bytes` long.
#include <QString>
#include <QStringList>

namespace pylo::bench::hostile {

// One LRC line of nothing but time stamps, then a word.
inline QString stampLine(qsizetype bytes) { return QString(u"[01:02.345]"_qs).repeated(bytes / 11) + u"la"_qs; }

// Paragraph openings of a TTML document that never close their tag.
inline QString unclosedParagraphs(qsizetype bytes) { return QString(u"<p "_qs).repeated(bytes / 3); }

// A root "<tt " that never closes, with attributes whose quotes never close either.
inline QString unclosedRoot(qsizetype bytes) {
  return u"<tt"_qs + QString(u" frameRate=\"1"_qs).repeated(bytes / 13);
}

// TTML paragraphs, each of its own namespace prefix, none of them closed.
inline QString manyPrefixes(qsizetype bytes) {
  QString text;
  text.reserve(bytes + 32);
  for (int i = 0; text.size() < bytes; ++i) text += u"<n"_qs + QString::number(i) + u":p>x"_qs;
  return text;
}

// One element with very many distinct attributes, inside an OPML body or a feed.
inline QString manyAttributes(qsizetype bytes, const QString& head, const QString& tail) {
  QString text = head + u"<outline"_qs;
  text.reserve(bytes + head.size() + tail.size() + 32);
  for (int i = 0; text.size() < bytes; ++i) text += u" a"_qs + QString::number(i) + u"=\"v\""_qs;
  return text + u"/>"_qs + tail;
}

// An artist credit of very many different names.
inline QString manyCredits(qsizetype bytes) {
  QStringList names;
  qsizetype size = 0;
  for (int i = 0; size < bytes; ++i) {
    names.append(u"Name "_qs + QString::number(i));
    size += names.last().size() + 2;
  }
  return names.join(u", "_qs);
}

// A table of one header row of very many short cells.
inline QString hugeRow(qsizetype bytes) { return QString(u"a,"_qs).repeated(bytes / 2); }

// A JSON document nested `bytes / 2` deep.
inline QString deepJson(qsizetype bytes) { return QString(bytes / 2, u'[') + QString(bytes / 2, u']'); }

}  // namespace pylo::bench::hostile
