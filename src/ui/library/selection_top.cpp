#include "ui/library/selection_top.h"

#include <QTextLayout>
#include <algorithm>

#include "l10n/messages.h"

namespace pylo {
namespace {

constexpr double linkGap = 6;
constexpr double linkPadding = 16;

PyloTextStyle styleOf(double size, int weight) {
  PyloTextStyle style;
  style.size = size;
  style.weight = weight;
  return style;
}

int wrappedLines(const PyloTextContext& context, const QString& text, const PyloTextStyle& style, double width) {
  const QFont font = style.mergedOver(PyloTextStyles::body(PyloColors::paint().bodyFamily())).font(context.textScale);
  QTextLayout layout(text, font);
  QTextOption option;
  option.setTextDirection(context.direction);
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  int lines = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    ++lines;
  }
  layout.endLayout();
  return lines;
}

}  // namespace

SelectionTop SelectionTop::of(const SelectionTopTexts& texts, bool selectAllShown, double width) {
  const double buttons = (selectAllShown ? texts.selectAll + linkGap : 0) + texts.done;
  const double available = width - 16 - 8;
  if (texts.count + buttons <= available) return {};
  SelectionTop top;
  top.stacked = true;
  top.lines = std::max(1, texts.countLines ? texts.countLines(std::max(available, 1.0)) : 1);
  top.buttonRows = buttons > available && selectAllShown ? 2 : 1;
  return top;
}

double SelectionTop::height(const SelectionTopTexts& texts) const {
  const double link = std::max(texts.linkLine, 44.0);
  if (stacked) return lines * texts.countLine + 8 + buttonRows * link;
  return std::max(link, texts.countLine) + 2;
}

SelectionTopTexts measureSelectionTop(const PyloTextContext& context, const QString& countText,
                                      const QString& selectAll, const QString& selectNone, const QString& done) {
  const PyloTextStyle countStyle = styleOf(14, 600);
  const PyloTextStyle linkStyle = styleOf(12, 600);
  SelectionTopTexts texts;
  texts.count = PyloType::lineWidth(context, countText, countStyle);
  texts.selectAll = std::max(PyloType::lineWidth(context, selectAll, linkStyle),
                             PyloType::lineWidth(context, selectNone, linkStyle)) +
                    linkPadding;
  texts.done = PyloType::lineWidth(context, done, linkStyle) + linkPadding;
  texts.countLine = PyloType::lineHeight(context, countStyle);
  texts.linkLine = PyloType::lineHeight(context, linkStyle);
  texts.countLines = [context, countText, countStyle](double width) {
    return wrappedLines(context, countText, countStyle, width);
  };
  return texts;
}

double selectionTopHeight(const PyloTextContext& context, int count, double width) {
  const L& words = L::of();
  const SelectionTopTexts texts =
      measureSelectionTop(context, words.icuSongsSelected(count), words.sbSelectAll(), words.sbSelectNone(), words.tfDone());
  return SelectionTop::of(texts, true, width).height(texts);
}

}  // namespace pylo
