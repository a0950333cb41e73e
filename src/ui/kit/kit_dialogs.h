#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include "ui/kit/failure_report.h"
#include "ui/kit/sheet_stack.h"
#include "ui/kit/toast_queue.h"

class QQmlComponent;

namespace pylo {

// The kit's ready-made dialogs: the error panel and failure toast, questions, and one-line
// prompts. Each opens in the sheet stack and completes through a callback. UI thread only.
class KitDialogs : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool canReport READ canReport NOTIFY canReportChanged)

 public:
  KitDialogs(SheetStack& sheets, ToastQueue& toasts, FailureLog& log, QObject* parent = nullptr);
  static KitDialogs* create(QQmlEngine* engine, QJSEngine*);

  // Opens the report sheet, about a failure or (none) about anything; set by the wiring through
  // `setOpenReport`. While it is empty no toast, panel or row offers "Tell the developers".
  using OpenReport = std::function<void(const std::optional<FailureReport>& report, const QVariant& song)>;
  OpenReport openReport;
  void setOpenReport(OpenReport open);
  bool canReport() const { return bool(openReport); }

  // Options: message, error {type, code, text}, report, song, stack, and `retry` (a function).
  Q_INVOKABLE void showPyloError(const QString& title, const QVariantMap& options = {},
                                 const QJSValue& retry = QJSValue(), const QJSValue& closed = QJSValue());
  Q_INVOKABLE void showPyloFailure(const QString& message, const QVariantMap& options = {},
                                   const QJSValue& retry = QJSValue());
  // `done` gets true, false, or undefined when dismissed.
  Q_INVOKABLE void showPyloChoice(const QString& confirmLabel, const QString& body, const QString& title,
                                  const QJSValue& done, const QString& cancel = QString(), bool danger = false);
  // As a choice; dismissal counts as false.
  Q_INVOKABLE void showPyloConfirm(const QString& confirmLabel, const QString& body, const QString& title,
                                   const QJSValue& done, bool danger = false);
  Q_INVOKABLE void showDiscardChanges(const QJSValue& done);
  // Options: hint, body, initial, maxLength, paste, handle (the handle rules), and the keyboard's
  // keyboard, autocorrect, enableSuggestions and capitalization (see `promptInputHints`).
  // `done` gets the trimmed text, or undefined.
  Q_INVOKABLE void showPyloTextPrompt(const QString& confirmLabel, const QString& title, const QJSValue& done,
                                      const QVariantMap& options = {});
  Q_INVOKABLE void showPyloUrlPrompt(const QString& confirmLabel, const QString& body, const QString& title,
                                     const QJSValue& done);
  // `done` gets the name and the public flag, or undefined. `signedIn` decides whether the public switch shows.
  Q_INVOKABLE void showCreatePlaylistPrompt(const QJSValue& done, bool signedIn = false);

  // A titled list of actions ({icon, label, value, detail, destructive}) with a cancel row;
  // `done` gets the picked action's value, or undefined when cancelled or dismissed.
  Q_INVOKABLE void showPyloActionSheet(const QVariantList& actions, const QString& title, const QJSValue& done,
                                       const QString& cancelLabel = QString(), const QString& message = QString());

  // The error panel's tell-the-developers link; without a report (the settings row) the sheet
  // asks what it is about.
  Q_INVOKABLE void tellDevelopers(const QVariantMap& report = {}, const QVariant& song = QVariant());

  // The C++ forms behind the QML ones.
  using Result = std::function<void(std::optional<QVariant>)>;
  void error(const QString& title, const QString& message, const std::optional<Failure>& failure,
             const std::optional<FailureReport>& report, const QVariant& song, const QString& stack,
             std::function<void()> retry, std::function<void()> closed);
  void failure(const QString& message, const std::optional<Failure>& failure,
               const std::optional<FailureReport>& report, const QVariant& song, const QString& stack,
               std::function<void()> retry);
  void choice(const QString& confirmLabel, const QString& body, const QString& title, const QString& cancel,
              bool danger, Result done);
  // `done` gets true only for a yes.
  void discardChanges(std::function<void(bool)> done);
  void textPrompt(const QString& confirmLabel, const QString& title, const QVariantMap& options, Result done);
  // `done` gets {name, public}, or none.
  void createPlaylist(bool signedIn, Result done);
  void actionSheet(const QVariantList& actions, const QString& title, const QString& cancelLabel,
                   const QString& message, Result done);
  // A sheet of the kit's folder, with its properties.
  void sheet(const char* file, const QVariantMap& properties, Result done);

 signals:
  void canReportChanged();

 private:
  QQmlComponent* component(const char* file);
  static std::function<void()> action(const QJSValue& function);
  static Result callback(const QJSValue& function);

  SheetStack& sheets_;
  ToastQueue& toasts_;
  FailureLog& log_;
  QPointer<QQmlEngine> engine_;
  QHash<QByteArray, QQmlComponent*> components_;
};

}  // namespace pylo
