#include "ui/stats/heat_map_model.h"

#include <QVariantMap>

#include "l10n/messages.h"
#include "ui/stats/heat_scale.h"

namespace pylo {
namespace {

QRectF mirroredBox(const QRectF& box, double width, bool mirrored) {
  if (!mirrored) return box;
  return {width - box.x() - box.width(), box.y(), box.width(), box.height()};
}

Qt::Alignment mirroredAlign(Qt::Alignment align, bool mirrored) {
  if (!mirrored) return align;
  const Qt::Alignment vertical = align & Qt::AlignVertical_Mask;
  if (align & Qt::AlignLeft) return Qt::AlignRight | vertical;
  if (align & Qt::AlignRight) return Qt::AlignLeft | vertical;
  return align;
}

void putBox(QVariantMap& map, const QRectF& box) {
  map.insert(QStringLiteral("x"), box.x());
  map.insert(QStringLiteral("y"), box.y());
  map.insert(QStringLiteral("w"), box.width());
  map.insert(QStringLiteral("h"), box.height());
}

QVariantList labelValues(const HeatLayout& layout, bool mirrored, const QColor& secondary, const QColor& tertiary) {
  QVariantList out;
  for (const HeatLabel& label : layout.labels) {
    QVariantMap map;
    putBox(map, mirroredBox(label.box, layout.width, mirrored));
    map.insert(QStringLiteral("text"), label.text);
    map.insert(QStringLiteral("weight"), label.weight);
    map.insert(QStringLiteral("colour"), label.secondary ? secondary : tertiary);
    map.insert(QStringLiteral("align"), int(mirroredAlign(label.align, mirrored)));
    out.append(map);
  }
  return out;
}

}  // namespace

HeatMapModel::HeatMapModel(QObject* parent) : QObject(parent) { words_.texts = &L::of(); }

void HeatMapModel::setInput(const HeatInput& input) {
  if (input == input_) return;
  input_ = input;
  geometry_.firstWeekday = input.firstWeekday;
  relayout();
}

void HeatMapModel::setWords(const HeatWords& words) {
  const UiLocale& a = words.locale;
  const UiLocale& b = words_.locale;
  if (words.texts == words_.texts && a.language == b.language && a.script == b.script && a.country == b.country)
    return;
  words_ = words;
  relayout();
}

QString HeatMapModel::kind() const {
  switch (input_.kind) {
    case HeatInput::Kind::hours: return QStringLiteral("hours");
    case HeatInput::Kind::week: return QStringLiteral("week");
    case HeatInput::Kind::month: return QStringLiteral("month");
    case HeatInput::Kind::yearGrid: return QStringLiteral("yearGrid");
    case HeatInput::Kind::strip: return QStringLiteral("strip");
    case HeatInput::Kind::none: break;
  }
  return {};
}

void HeatMapModel::relayout() {
  margin_ = {};
  openingContentX_ = 0;
  switch (input_.kind) {
    case HeatInput::Kind::hours: layout_ = heat::hourLayout(words_, geometry_, input_.hours); break;
    case HeatInput::Kind::week: layout_ = heat::weekLayout(words_, geometry_, input_.grid); break;
    case HeatInput::Kind::month:
      layout_ = heat::monthLayout(words_, geometry_, input_.days, input_.first, input_.last, input_.today);
      break;
    case HeatInput::Kind::yearGrid: {
      layout_ = heat::yearGridLayout(words_, geometry_, input_.days, input_.first, input_.last, input_.today);
      margin_ = heat::yearGridMargin(words_, geometry_);
      const double offset = heat::openingOffset(input_.first, input_.last, input_.today, input_.firstWeekday,
                                                geometry_.width);
      openingContentX_ = mirrored_ ? offset : std::max(0.0, layout_.width - geometry_.width) - offset;
      break;
    }
    case HeatInput::Kind::strip: layout_ = heat::stripLayout(words_, geometry_, input_.days, input_.today); break;
    case HeatInput::Kind::none: layout_ = {}; break;
  }
  cells_.clear();
  for (const HeatCell& cell : layout_.cells) {
    QVariantMap map;
    putBox(map, mirroredBox(cell.box, layout_.width, mirrored_));
    const bool outline = cell.look == HeatCell::Look::outline;
    map.insert(QStringLiteral("fill"), outline ? QColor(Qt::transparent) : heat::colourOf(cell.level, accent_, empty_));
    map.insert(QStringLiteral("border"), outline ? empty_ : ink_);
    map.insert(QStringLiteral("borderWidth"), outline ? 1.0 : (cell.ringed ? 1.5 : 0.0));
    map.insert(QStringLiteral("radius"), cell.radius);
    map.insert(QStringLiteral("text"), cell.text);
    map.insert(QStringLiteral("weight"), cell.weight);
    map.insert(QStringLiteral("textColour"), cell.textOnAccent ? onAccent_ : tertiary_);
    map.insert(QStringLiteral("words"), cell.words);
    cells_.append(map);
  }
  labels_ = labelValues(layout_, mirrored_, secondary_, tertiary_);
  marginLabels_ = labelValues(margin_, mirrored_, secondary_, tertiary_);
  columns_.clear();
  for (const HeatColumn& column : layout_.columns) {
    QVariantMap map;
    putBox(map, mirroredBox(column.box, layout_.width, mirrored_));
    map.insert(QStringLiteral("label"), column.label);
    map.insert(QStringLiteral("tappable"), column.week.has_value());
    columns_.append(map);
  }
  emit layoutChanged();
}

QList<qreal> HeatMapModel::legend() {
  QList<qreal> levels;
  for (const double level : heat::kLegendLevels) levels.append(heat::legendLevel(level).value_or(0));
  return levels;
}

void HeatMapModel::tapColumn(int index) {
  if (index < 0 || index >= layout_.columns.size()) return;
  if (const std::optional<QDate>& week = layout_.columns[index].week) emit weekTapped(*week);
}

}  // namespace pylo
