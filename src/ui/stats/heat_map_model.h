#pragma once

#include <QColor>
#include <QDate>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "ui/stats/heat_maps.h"

namespace pylo {

// What one heat map shows; `kind` picks the view.
struct HeatInput {
  enum class Kind { none, hours, week, month, yearGrid, strip };
  Kind kind = Kind::none;
  QList<qint64> hours;  // 24 values (hours)
  WeekGrid grid{};      // (week)
  DayTotals days;       // (month, year grid, strip)
  QDate first, last, today;
  int firstWeekday = 1;
  bool operator==(const HeatInput&) const = default;
};

// One heat map for QML: the screen sets what it shows (`setInput`, `setWords`), the view its
// width, text line, radius, direction and colours; the cells, labels and reader columns come
// out placed and coloured. A week column of the strip is tapped through `tapColumn`.
class HeatMapModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the statistics screen")
  Q_PROPERTY(QString kind READ kind NOTIFY layoutChanged)
  Q_PROPERTY(double width READ width WRITE setWidth NOTIFY inputsChanged)
  Q_PROPERTY(double lineHeight READ lineHeight WRITE setLineHeight NOTIFY inputsChanged)
  Q_PROPERTY(double chipRadius READ chipRadius WRITE setChipRadius NOTIFY inputsChanged)
  Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY inputsChanged)
  Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY inputsChanged)
  Q_PROPERTY(QColor empty READ empty WRITE setEmpty NOTIFY inputsChanged)
  Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY inputsChanged)
  Q_PROPERTY(QColor onAccent READ onAccent WRITE setOnAccent NOTIFY inputsChanged)
  Q_PROPERTY(QColor secondary READ secondary WRITE setSecondary NOTIFY inputsChanged)
  Q_PROPERTY(QColor tertiary READ tertiary WRITE setTertiary NOTIFY inputsChanged)
  Q_PROPERTY(QVariantList cells READ cells NOTIFY layoutChanged)
  Q_PROPERTY(QVariantList labels READ labels NOTIFY layoutChanged)
  Q_PROPERTY(QVariantList columns READ columns NOTIFY layoutChanged)
  Q_PROPERTY(QVariantList marginLabels READ marginLabels NOTIFY layoutChanged)
  Q_PROPERTY(double contentWidth READ contentWidth NOTIFY layoutChanged)
  Q_PROPERTY(double contentHeight READ contentHeight NOTIFY layoutChanged)
  Q_PROPERTY(double openingContentX READ openingContentX NOTIFY layoutChanged)
  Q_PROPERTY(QString summary READ summary NOTIFY layoutChanged)
  Q_PROPERTY(QList<qreal> legend READ legend CONSTANT)
 public:
  explicit HeatMapModel(QObject* parent = nullptr);

  void setInput(const HeatInput& input);
  void setWords(const HeatWords& words);
  const HeatInput& input() const { return input_; }

  QString kind() const;
  double width() const { return geometry_.width; }
  void setWidth(double value) { set(geometry_.width, value); }
  double lineHeight() const { return geometry_.lineHeight; }
  void setLineHeight(double value) { set(geometry_.lineHeight, value); }
  double chipRadius() const { return geometry_.chipRadius; }
  void setChipRadius(double value) { set(geometry_.chipRadius, value); }
  bool mirrored() const { return mirrored_; }
  void setMirrored(bool value) { set(mirrored_, value); }
  QColor accent() const { return accent_; }
  void setAccent(const QColor& value) { set(accent_, value); }
  QColor empty() const { return empty_; }
  void setEmpty(const QColor& value) { set(empty_, value); }
  QColor ink() const { return ink_; }
  void setInk(const QColor& value) { set(ink_, value); }
  QColor onAccent() const { return onAccent_; }
  void setOnAccent(const QColor& value) { set(onAccent_, value); }
  QColor secondary() const { return secondary_; }
  void setSecondary(const QColor& value) { set(secondary_, value); }
  QColor tertiary() const { return tertiary_; }
  void setTertiary(const QColor& value) { set(tertiary_, value); }

  QVariantList cells() const { return cells_; }
  QVariantList labels() const { return labels_; }
  QVariantList columns() const { return columns_; }
  QVariantList marginLabels() const { return marginLabels_; }
  double contentWidth() const { return layout_.width; }
  double contentHeight() const { return layout_.height; }
  // Where the year grid's scroll opens, as the view's content x (the newest weeks at the end edge).
  double openingContentX() const { return openingContentX_; }
  QString summary() const { return layout_.summary; }
  // The legend's swatches: the accent's opacity, 0 for the empty colour.
  static QList<qreal> legend();

  // The placed layout, before it is turned into values for QML.
  const HeatLayout& layout() const { return layout_; }

  Q_INVOKABLE void tapColumn(int index);

 signals:
  void inputsChanged();
  void layoutChanged();
  // A week column of the strip was tapped.
  void weekTapped(const QDate& weekStart);

 private:
  template <typename T>
  void set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    emit inputsChanged();
    relayout();
  }
  void relayout();

  HeatInput input_;
  HeatWords words_;
  HeatGeometry geometry_;
  bool mirrored_ = false;
  QColor accent_, empty_, ink_, onAccent_, secondary_, tertiary_;
  HeatLayout layout_;
  HeatLayout margin_;
  double openingContentX_ = 0;
  QVariantList cells_, labels_, columns_, marginLabels_;
};

}  // namespace pylo
