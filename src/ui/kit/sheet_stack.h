#pragma once

#include <QAbstractListModel>
#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace pylo {

// The two frames of a panel: a centred dialog on wide windows, a bottom sheet below 700 px.
enum class SheetForm { dialog, bottomSheet };
SheetForm sheetFormFor(qreal windowWidth);
// The most a bottom sheet with a height factor may take, above the on-screen keyboard.
qreal sheetHeightCap(qreal windowHeight, qreal keyboard, qreal heightFactor);

// The panels open over the window, oldest first: sheets (which remember the sheet they were
// opened from) and plain dialogs. A closed panel stays listed, inactive, until its view has
// played its closing motion. UI thread only.
class SheetStack : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowChanged)
  Q_PROPERTY(qreal windowHeight READ windowHeight WRITE setWindowHeight NOTIFY windowChanged)
  Q_PROPERTY(int openCount READ openCount NOTIFY openCountChanged)

 public:
  enum Role {
    SheetIdRole = Qt::UserRole + 1,
    ContentRole,
    DialogFormRole,
    DimsRole,
    IsSheetRole,
    ActiveRole,
    EnableDragRole,
    HeightFactorRole,
    ScrollableRole,
  };
  Q_ENUM(Role)

  // What a panel closed with: the value given to its pop, or none.
  using Completion = std::function<void(std::optional<QVariant>)>;

  struct Options {
    bool enableDrag = true;
    std::optional<qreal> heightFactor;
    bool scrollable = true;
    QVariantMap properties;  // handed to the content through `propertiesOf`
    // Asked before a dismissal closes the panel; false keeps it open (the panel then closes
    // itself when it is ready to).
    std::function<bool()> mayDismiss;
  };

  // No default constructor: QML takes the engine's stack, made by the wiring, from `create`.
  explicit SheetStack(QObject* parent);
  static SheetStack* create(QQmlEngine* engine, QJSEngine*);

  // A first-level sheet: dims the window.
  int showSheet(QQmlComponent* content, Completion done, Options options);
  // A sheet whose parent is the sheet on top, when the top panel is a sheet; no second dimming.
  int showSubSheet(QQmlComponent* content, Completion done, Options options);
  // A plain dialog (prompts, questions, the error panel); not a sheet level.
  int showDialog(QQmlComponent* content, Completion done, QVariantMap properties = {});

  Q_INVOKABLE int showPyloSheet(QQmlComponent* content, const QJSValue& done = QJSValue(),
                                const QVariantMap& options = {});
  Q_INVOKABLE int showPyloSubSheet(QQmlComponent* content, const QJSValue& done = QJSValue(),
                                   const QVariantMap& options = {});
  Q_INVOKABLE int showPyloDialog(QQmlComponent* content, const QJSValue& done = QJSValue(),
                                 const QVariantMap& properties = {});

  // Closes the panel with a value when it is the top one (a navigator's pop).
  Q_INVOKABLE void close(int id, const QVariant& result);
  // Closes the top panel with none: a barrier click, a drag down, the close button, back.
  Q_INVOKABLE void dismiss(int id);
  // Closes the sheet `id`, every sheet it descends from and whatever stands above them; the
  // result goes to `id` only. Does nothing unless `id` is an active sheet.
  Q_INVOKABLE void closeChain(int id, const QVariant& result = QVariant());
  // The view of a closed panel has finished its closing motion.
  Q_INVOKABLE void released(int id);

  Q_INVOKABLE static qreal heightCap(qreal windowHeight, qreal keyboard, qreal heightFactor) {
    return sheetHeightCap(windowHeight, keyboard, heightFactor);
  }
  Q_INVOKABLE QVariantMap propertiesOf(int id) const;
  Q_INVOKABLE bool isActive(int id) const;
  // The parent sheet of a sheet, or 0.
  Q_INVOKABLE int parentOf(int id) const;
  // The active panel on top, or 0.
  Q_INVOKABLE int top() const;

  qreal windowWidth() const { return windowWidth_; }
  void setWindowWidth(qreal width);
  qreal windowHeight() const { return windowHeight_; }
  void setWindowHeight(qreal height);
  int openCount() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void windowChanged();
  void openCountChanged();

 private:
  struct Entry {
    int id;
    int parent;  // 0: none
    bool sheet;
    SheetForm form;
    bool active = true;
    QPointer<QQmlComponent> content;
    Options options;
    Completion done;
  };
  int push(QQmlComponent* content, Completion done, Options options, bool sheet, int parent);
  // Pops the top active panel; the value reaches it only when given.
  void popTop(std::optional<QVariant> result);
  int rowOf(int id) const;
  const Entry* find(int id) const;
  static Completion fromJs(const QJSValue& done);
  static Options optionsFrom(const QVariantMap& options);

  std::vector<Entry> entries_;
  int lastId_ = 0;
  qreal windowWidth_ = 0;
  qreal windowHeight_ = 0;
};

}  // namespace pylo
