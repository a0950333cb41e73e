#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "ui/more/more_rows.h"

namespace pylo {

// What the More screen reads and where its rows lead.
struct MoreScreenInputs {
  std::function<MoreFacts()> facts;
  std::function<bool(AppScreen)> built;
  std::function<void(AppScreen)> open;
  // Opens the product site's feedback page in the browser.
  std::function<void()> openFeedback;
};

// The More screen: its header's song line and its rows, rebuilt whenever a controller it
// reads tells of a change (the view forwards them to `refresh`).
class MoreScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the More screen's view")
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString songLine READ songLine NOTIFY changed)
  // {id, icon, label, line, hasLine, versionLine, dividerBefore}
  Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

 public:
  explicit MoreScreenState(MoreScreenInputs inputs, QObject* parent = nullptr);

  QString title() const { return title_; }
  QString songLine() const { return songLine_; }
  QVariantList rows() const { return rowsValue_; }
  const QList<MoreRow>& rowList() const { return rows_; }

  // Runs a row's tap: a place opens its page on the current tab (nothing when it is already on
  // top), feedback opens the site.
  Q_INVOKABLE void activate(const QString& id);

  void refresh();
  void catalogueReplaced() { refresh(); }

 signals:
  void changed();

 private:
  MoreScreenInputs inputs_;
  QString title_;
  QString songLine_;
  QList<MoreRow> rows_;
  QVariantList rowsValue_;
};

}  // namespace pylo
