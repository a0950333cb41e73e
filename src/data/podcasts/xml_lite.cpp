#include "data/podcasts/xml_lite.h"

#include <vector>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

bool isBlank(QChar c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u' '; }

bool allWhite(QStringView run) {
  for (QChar c : run) {
    if (!c.isSpace()) return false;
  }
  return true;
}

// The first ">" at or after `from` outside quotes; -1 when there is none.
qsizetype unquotedClose(const QString& text, qsizetype from) {
  QChar quote;
  for (qsizetype i = from; i < text.size(); ++i) {
    const QChar c = text[i];
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
    } else if (c == u'"' || c == u'\'') {
      quote = c;
    } else if (c == u'>') {
      return i;
    }
  }
  return -1;
}

void readAttributes(QStringView rest, XmlNode& node) {
  qsizetype i = 0;
  const qsizetype n = rest.size();
  for (;;) {
    while (i < n && isBlank(rest[i])) ++i;
    const qsizetype nameStart = i;
    while (i < n && !isBlank(rest[i]) && rest[i] != u'=') ++i;
    if (i == nameStart) return;
    const QString name = rest.mid(nameStart, i - nameStart).toString();
    while (i < n && isBlank(rest[i])) ++i;
    if (i >= n || rest[i] != u'=') {
      node.setAttribute(name, QString());
      continue;
    }
    ++i;
    while (i < n && isBlank(rest[i])) ++i;
    if (i >= n) return;
    QStringView value;
    bool last = false;
    if (rest[i] == u'"' || rest[i] == u'\'') {
      const QChar quote = rest[i++];
      const qsizetype end = rest.indexOf(quote, i);
      if (end < 0) {
        value = rest.mid(i);
        last = true;
      } else {
        value = rest.mid(i, end - i);
        i = end + 1;
      }
    } else {
      const qsizetype start = i;
      while (i < n && !isBlank(rest[i])) ++i;
      value = rest.mid(start, i - start);
    }
    node.setAttribute(name, decodeEntities(value.toString()));
    if (last) return;
  }
}

class Reader {
 public:
  Reader(const QString& text, XmlLimits limits) : text_(text), limits_(limits), document_(u"#document"_s) {
    stack_.push_back(&document_);
  }

  XmlParse run() {
    read();
    XmlParse result;
    result.cut = cut_;
    for (XmlNode& child : document_.children()) {
      if (!child.name().startsWith(u'#')) {
        result.root = std::move(child);
        break;
      }
    }
    return result;
  }

 private:
  void characters(QStringView run) {
    if (run.isEmpty()) return;
    XmlNode* top = stack_.back();
    if (!allWhite(run)) {
      top->addText(decodeEntities(run.toString()));
    } else if (top != &document_) {
      top->addText(u" "_s);
    }
  }

  void read() {
    qsizetype at = 0;
    const qsizetype n = text_.size();
    while (at < n) {
      const qsizetype open = text_.indexOf(u'<', at);
      if (open < 0) {
        characters(QStringView(text_).mid(at));
        return;
      }
      if (open > at) characters(QStringView(text_).mid(at, open - at));
      const QStringView here = QStringView(text_).mid(open);
      if (here.startsWith(u"<![CDATA[")) {
        const qsizetype end = text_.indexOf(u"]]>", open + 9);
        if (end < 0) {
          stack_.back()->addText(text_.mid(open + 9));
          return;
        }
        stack_.back()->addText(text_.mid(open + 9, end - open - 9));
        at = end + 3;
      } else if (here.startsWith(u"<!--")) {
        const qsizetype end = text_.indexOf(u"-->", open + 4);
        if (end < 0) return;
        at = end + 3;
      } else if (here.startsWith(u"<!") || here.startsWith(u"<?")) {
        const qsizetype end = unquotedClose(text_, open + 2);
        if (end < 0) return;
        at = end + 1;
      } else {
        const qsizetype end = unquotedClose(text_, open + 1);
        if (end < 0) {
          characters(QStringView(text_).mid(open));
          return;
        }
        if (!tag(QStringView(text_).mid(open + 1, end - open - 1).trimmed())) return;
        at = end + 1;
      }
    }
  }

  // False once the element cap stops the reading.
  bool tag(QStringView body) {
    if (body.isEmpty()) return true;
    if (body.front() == u'/') {
      close(body.mid(1).trimmed());
      return true;
    }
    const bool selfClosing = body.back() == u'/';
    if (selfClosing) body.chop(1);
    qsizetype nameEnd = 0;
    while (nameEnd < body.size() && !isBlank(body[nameEnd]) && body[nameEnd] != u'/') ++nameEnd;
    if (nameEnd == 0) return true;
    if (++elements_ > limits_.maxElements) {
      cut_ = true;
      return false;
    }
    XmlNode element(body.left(nameEnd).toString());
    readAttributes(body.mid(nameEnd), element);
    XmlNode* top = stack_.back();
    top->children().push_back(std::move(element));
    if (!selfClosing && qsizetype(stack_.size()) < limits_.maxOpen) stack_.push_back(&top->children().back());
    return true;
  }

  void close(QStringView name) {
    for (size_t i = stack_.size() - 1; i > 0; --i) {
      if (stack_[i]->name() == name) {
        stack_.resize(i);
        return;
      }
    }
  }

  const QString& text_;
  XmlLimits limits_;
  XmlNode document_;
  std::vector<XmlNode*> stack_;
  int elements_ = 0;
  bool cut_ = false;
};

QStringView afterLastColon(const QString& name) {
  const qsizetype colon = name.lastIndexOf(u':');
  return colon < 0 ? QStringView(name) : QStringView(name).mid(colon + 1);
}

}  // namespace

XmlNode::XmlNode(QString name, Attributes attributes) : name_(std::move(name)) {
  for (auto& [key, value] : attributes) setAttribute(key, value);
}

qsizetype XmlNode::indexOf(const QString& name) const {
  if (!index_.isEmpty()) return index_.value(name, -1);
  for (qsizetype i = 0; i < attributes_.size(); ++i) {
    if (attributes_[i].first == name) return i;
  }
  return -1;
}

QString XmlNode::local() const {
  const qsizetype colon = name_.indexOf(u':');
  return colon < 0 ? name_ : name_.mid(colon + 1);
}

const XmlNode* XmlNode::child(const QString& name) const {
  for (const XmlNode& c : children_) {
    if (c.name_ == name) return &c;
  }
  if (!name.contains(u':')) return nullptr;
  const QStringView wanted = afterLastColon(name);
  for (const XmlNode& c : children_) {
    if (c.name_.contains(u':') && c.local() == wanted) return &c;
  }
  return nullptr;
}

QList<const XmlNode*> XmlNode::all(const QString& name) const {
  QList<const XmlNode*> found;
  for (const XmlNode& c : children_) {
    if (c.name_ == name) found.push_back(&c);
  }
  if (!found.isEmpty()) return found;
  const QStringView wanted = afterLastColon(name);
  for (const XmlNode& c : children_) {
    if (c.local() == wanted) found.push_back(&c);
  }
  return found;
}

QString XmlNode::attr(const QString& name) const {
  if (const qsizetype at = indexOf(name); at >= 0) return attributes_[at].second;
  for (const auto& [key, value] : attributes_) {
    if (key.contains(u':') && afterLastColon(key) == name) return value;
  }
  return {};
}

QString XmlNode::pick(const QStringList& names) const {
  for (const QString& name : names) {
    if (const XmlNode* c = child(name)) {
      const QString trimmed = c->text_.trimmed();
      if (!trimmed.isEmpty()) return trimmed;
    }
  }
  return {};
}

void XmlNode::descendants(const std::function<bool(const XmlNode&)>& visit) const {
  // An explicit stack: the tree's depth is capped, but the walk need not rely on it.
  std::vector<const XmlNode*> pending{this};
  while (!pending.empty()) {
    const XmlNode* node = pending.back();
    pending.pop_back();
    if (!visit(*node)) return;
    for (auto it = node->children_.crbegin(); it != node->children_.crend(); ++it) pending.push_back(&*it);
  }
}

void XmlNode::setAttribute(const QString& name, const QString& value) {
  if (const qsizetype at = indexOf(name); at >= 0) {
    attributes_[at].second = value;
    return;
  }
  attributes_.push_back({name, value});
  if (!index_.isEmpty()) {
    index_.insert(name, attributes_.size() - 1);
  } else if (attributes_.size() >= kIndexedFrom) {
    index_.reserve(attributes_.size() * 2);
    for (qsizetype i = 0; i < attributes_.size(); ++i) index_.insert(attributes_[i].first, i);
  }
}

XmlParse parseXmlTree(const QString& text, XmlLimits limits) { return Reader(text, limits).run(); }

std::optional<XmlNode> parseXml(const QString& text) { return parseXmlTree(text).root; }

}  // namespace pylo
