#pragma once

#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace pylo {

// What the header line needs of its children.
struct HeaderLineInput {
  double width = 0;
  std::optional<QSizeF> lead;   // none without a leading control
  std::optional<QSizeF> trail;  // none without trailing controls
  bool canDrop = true;
  double leadGap = 17;
  double trailGap = 12;
  double insetLeft = 0;   // of a dropped title
  double insetRight = 0;
  double dropGap = 4;
  double titleLeast = 0;  // the title's widest word
  bool mirrored = false;  // right to left: the start side is the right
  std::function<double(double)> titleHeightAt;  // the title's height when laid out that wide
};

struct HeaderLinePlacement {
  bool dropped = false;
  QRectF lead, title, trail;
  double height = 0;
};

// The room the title has between the leading and trailing controls, floored at 0.
double headerRoom(const HeaderLineInput& in);
// Back button, title, actions on one line; the title drops to a line of its own when its
// widest word does not fit between them. Mirrored, every place is reflected: the back button
// and the title start at the right, the actions end at the left.
HeaderLinePlacement placeHeaderLine(const HeaderLineInput& in);

// The section padding with a "more" link: up to 12 px taken, first up to 6 from the bottom,
// then the rest from the top.
struct SectionPadding {
  double left = 24, top = 24, right = 24, bottom = 12;
  bool operator==(const SectionPadding&) const = default;
};
SectionPadding sectionPadding(SectionPadding padding, bool withMore);

// A layout of up to three children (lead, title, trail) by the rule above.
class HeaderLine : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool hasLead MEMBER hasLead_ NOTIFY layoutInputChanged)
  Q_PROPERTY(bool hasTrail MEMBER hasTrail_ NOTIFY layoutInputChanged)
  Q_PROPERTY(bool canDrop MEMBER canDrop_ NOTIFY layoutInputChanged)
  Q_PROPERTY(double leadGap MEMBER leadGap_ NOTIFY layoutInputChanged)
  Q_PROPERTY(double trailGap MEMBER trailGap_ NOTIFY layoutInputChanged)
  Q_PROPERTY(double titleInsetLeft MEMBER insetLeft_ NOTIFY layoutInputChanged)
  Q_PROPERTY(double titleInsetRight MEMBER insetRight_ NOTIFY layoutInputChanged)
  Q_PROPERTY(double dropGap MEMBER dropGap_ NOTIFY layoutInputChanged)
  Q_PROPERTY(double titleLeast MEMBER titleLeast_ NOTIFY layoutInputChanged)
  Q_PROPERTY(bool mirrored MEMBER mirrored_ NOTIFY layoutInputChanged)
  Q_PROPERTY(bool dropped READ dropped NOTIFY droppedChanged)
 public:
  explicit HeaderLine(QQuickItem* parent = nullptr);
  bool dropped() const { return dropped_; }
  // Lays the children out now (tests); otherwise done before the next frame.
  void layOut();

 signals:
  void layoutInputChanged();
  void droppedChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void updatePolish() override;

 private:
  void watchChild(QQuickItem* child);

  bool hasLead_ = false, hasTrail_ = false, canDrop_ = true, mirrored_ = false;
  double leadGap_ = 17, trailGap_ = 12, insetLeft_ = 0, insetRight_ = 0, dropGap_ = 4, titleLeast_ = 0;
  bool dropped_ = false;
  bool placing_ = false;
};

}  // namespace pylo
