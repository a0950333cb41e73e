#pragma once

#include "core/text/character_references.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace pylo {

// One element of a forgiving XML tree. Names stay as written, prefixes included; lookups may
// match another prefix with the same local part.
class XmlNode {
 public:
  using Attributes = QList<std::pair<QString, QString>>;  // in the order written, names unique

  explicit XmlNode(QString name, Attributes attributes = {});

  const QString& name() const { return name_; }
  const Attributes& attributes() const { return attributes_; }
  const QList<XmlNode>& children() const { return children_; }
  QList<XmlNode>& children() { return children_; }
  const QString& text() const { return text_; }

  // The part of the name after its first colon; the whole name without one.
  QString local() const;
  const XmlNode* child(const QString& name) const;
  QList<const XmlNode*> all(const QString& name) const;
  QString attr(const QString& name) const;
  // The first non-empty trimmed text of `child(name)`, in the order of `names`.
  QString pick(const QStringList& names) const;
  // This node, then each child's walk, in document order; stops when `visit` says false.
  void descendants(const std::function<bool(const XmlNode&)>& visit) const;
  void addText(const QString& text) { text_ += text; }
  void setAttribute(const QString& name, const QString& value);

 private:
  // Where each name stands in `attributes_`, once there are enough for a scan to cost:
  // an element of many attributes is read in linear time.
  static constexpr qsizetype kIndexedFrom = 8;
  qsizetype indexOf(const QString& name) const;

  QString name_;
  Attributes attributes_;
  QHash<QString, qsizetype> index_;
  QList<XmlNode> children_;
  QString text_;
};

struct XmlLimits {
  int maxElements = 60000;
  int maxOpen = 64;  // the document node included
};

struct XmlParse {
  std::optional<XmlNode> root;
  bool cut = false;  // the element cap stopped the reading
};

// Never fails: malformed markup becomes text or is skipped. The root is the first element.
XmlParse parseXmlTree(const QString& text, XmlLimits limits = {});
std::optional<XmlNode> parseXml(const QString& text);


}  // namespace pylo
