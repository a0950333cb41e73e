#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace pylo {

// Which modifier keys were held at a click.
struct ClickKeys {
  bool control = false;  // Ctrl or Meta
  bool shift = false;
};

// The multiple selection of songs on one page ("library", "playlist:<id>" or "cloud").
class SelectionController : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool active READ active NOTIFY changed)
  Q_PROPERTY(QString scope READ scope NOTIFY changed)
  Q_PROPERTY(QStringList ids READ ids NOTIFY changed)

 public:
  explicit SelectionController(QObject* parent = nullptr);

  static QString playlistScope(qint64 id);

  // Runs each time a selection opens; the wiring gives it the selection's tactile tick.
  std::function<void()> entered;

  bool active() const { return active_; }
  // The selected ids in the order they were added.
  QStringList ids() const { return ids_; }
  bool contains(const QString& id) const { return idSet_.contains(id); }
  QString scope() const { return scope_; }
  std::optional<QString> anchor() const { return anchor_; }
  bool keepOpen() const { return keepOpen_; }

  bool ownedBy(const QString& scope) const;
  // Without an id the selection opens empty and stays open when emptied.
  void enter(const std::optional<QString>& id, const QString& scope = QStringLiteral("library"));
  void toggle(const QString& id);
  void selectAll(const QStringList& ids);
  void clear();
  // `open` is the row's own action, run for a plain click outside a selection.
  void click(const QString& id, const std::function<void()>& open, const QStringList& visibleIds, const QString& scope,
             ClickKeys keys);
  void controlClick(const QString& id, const QString& scope);
  void shiftClick(const QString& id, const QStringList& visibleIds, const QString& scope);

 signals:
  void changed();

 private:
  void add(const QString& id);

  bool active_ = false;
  QStringList ids_;
  QSet<QString> idSet_;
  QString scope_ = QStringLiteral("library");
  std::optional<QString> anchor_;
  bool keepOpen_ = false;
};

}  // namespace pylo
