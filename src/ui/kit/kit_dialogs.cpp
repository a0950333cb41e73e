#include "ui/kit/kit_dialogs.h"

#include <QDebug>
#include <QQmlComponent>

#include "l10n/messages.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/js_call.h"
#include "ui/kit/text_prompt_state.h"

namespace pylo {

KitDialogs::KitDialogs(SheetStack& sheets, ToastQueue& toasts, FailureLog& log, QObject* parent)
    : QObject(parent), sheets_(sheets), toasts_(toasts), log_(log) {}

KitDialogs* KitDialogs::create(QQmlEngine* engine, QJSEngine*) {
  SheetStack* sheets = EngineObjects::forSingleton<SheetStack>(engine, "SheetStack");
  ToastQueue* toasts = EngineObjects::forSingleton<ToastQueue>(engine, "ToastQueue");
  FailureLog* log = EngineObjects::forSingleton<FailureLog>(engine, "FailureLog");
  if (!sheets || !toasts || !log) return nullptr;
  auto* dialogs = new KitDialogs(*sheets, *toasts, *log);
  dialogs->engine_ = engine;
  return dialogs;
}

namespace {

// A ready report handed in from QML: {topic, area, where, code, detail}; none when absent.
std::optional<FailureReport> reportFrom(const QVariantMap& options) {
  if (!options.contains(QStringLiteral("report"))) return std::nullopt;
  const QVariantMap given = options.value(QStringLiteral("report")).toMap();
  return FailureReport{given.value(QStringLiteral("topic"), QStringLiteral("bug")).toString(),
                       given.value(QStringLiteral("area"), QStringLiteral("error")).toString(),
                       given.value(QStringLiteral("where")).toString(), given.value(QStringLiteral("code")).toString(),
                       given.value(QStringLiteral("detail")).toString()};
}

}  // namespace

void KitDialogs::showPyloError(const QString& title, const QVariantMap& options, const QJSValue& retry,
                               const QJSValue& closed) {
  error(title, options.value(QStringLiteral("message")).toString(),
        Failure::fromVariant(options.value(QStringLiteral("error"))), reportFrom(options),
        options.value(QStringLiteral("song")), options.value(QStringLiteral("stack")).toString(), action(retry),
        action(closed));
}

void KitDialogs::showPyloFailure(const QString& message, const QVariantMap& options, const QJSValue& retry) {
  failure(message, Failure::fromVariant(options.value(QStringLiteral("error"))), reportFrom(options),
          options.value(QStringLiteral("song")), options.value(QStringLiteral("stack")).toString(), action(retry));
}

void KitDialogs::showPyloChoice(const QString& confirmLabel, const QString& body, const QString& title,
                                const QJSValue& done, const QString& cancel, bool danger) {
  choice(confirmLabel, body, title, cancel, danger, callback(done));
}

void KitDialogs::showPyloConfirm(const QString& confirmLabel, const QString& body, const QString& title,
                                 const QJSValue& done, bool danger) {
  Result result = callback(done);
  choice(confirmLabel, body, title, {}, danger, [result](std::optional<QVariant> value) {
    if (result) result(QVariant(value.value_or(false).toBool()));
  });
}

void KitDialogs::showDiscardChanges(const QJSValue& done) {
  Result result = callback(done);
  discardChanges([result](bool discard) {
    if (result) result(QVariant(discard));
  });
}

void KitDialogs::discardChanges(std::function<void(bool)> done) {
  const L& l = L::of();
  choice(l.cmnDiscard(), l.cmnDiscardBody(), l.cmnDiscardTitle(), l.cmnKeepEditing(), true,
         [done = std::move(done)](std::optional<QVariant> value) {
           if (done) done(value.value_or(false).toBool());
         });
}

void KitDialogs::showPyloTextPrompt(const QString& confirmLabel, const QString& title, const QJSValue& done,
                                    const QVariantMap& options) {
  textPrompt(confirmLabel, title, options, callback(done));
}

void KitDialogs::showPyloUrlPrompt(const QString& confirmLabel, const QString& body, const QString& title,
                                   const QJSValue& done) {
  textPrompt(confirmLabel, title,
             {{QStringLiteral("body"), body},
              {QStringLiteral("hint"), QStringLiteral("https://…")},
              {QStringLiteral("keyboard"), QStringLiteral("url")},
              {QStringLiteral("autocorrect"), false},
              {QStringLiteral("enableSuggestions"), false},
              {QStringLiteral("capitalization"), QStringLiteral("none")},
              {QStringLiteral("paste"), true}},
             callback(done));
}

void KitDialogs::showCreatePlaylistPrompt(const QJSValue& done, bool signedIn) {
  createPlaylist(signedIn, [done](std::optional<QVariant> value) {
    if (!value) return callJs(done, {QJSValue(QJSValue::UndefinedValue)});
    const QVariantMap picked = value->toMap();
    callJs(done, {QJSValue(picked.value(QStringLiteral("name")).toString()),
                  QJSValue(picked.value(QStringLiteral("public")).toBool())});
  });
}

void KitDialogs::createPlaylist(bool signedIn, Result done) {
  sheets_.showDialog(component("CreatePlaylistPrompt.qml"),
                     [done = std::move(done)](std::optional<QVariant> value) {
                       if (!value || !value->isValid()) return done(std::nullopt);
                       done(std::move(value));
                     },
                     {{QStringLiteral("signedIn"), signedIn}});
}

void KitDialogs::error(const QString& title, const QString& message, const std::optional<Failure>& failure,
                       const std::optional<FailureReport>& report, const QVariant& song, const QString& stack,
                       std::function<void()> retry, std::function<void()> closed) {
  log_.log(title, failure, stack);
  const ErrorPanelContent content = errorPanelContent(title, message, failure, report, song.isValid(), bool(retry));
  QVariantMap properties = toVariant(content);
  // Without a report sheet in this build the panel offers no link to one.
  if (!openReport) properties.insert(QStringLiteral("hasReport"), false);
  properties.insert(QStringLiteral("song"), song);
  sheets_.showDialog(component("ErrorPanel.qml"),
                     [retry = std::move(retry), closed = std::move(closed)](std::optional<QVariant> picked) {
                       const QString choice = picked.value_or(QVariant()).toString();
                       if (closed) closed();
                       if (choice == QLatin1String("retry") && retry) retry();
                     },
                     properties);
}

void KitDialogs::showPyloActionSheet(const QVariantList& actions, const QString& title, const QJSValue& done,
                                     const QString& cancelLabel, const QString& message) {
  actionSheet(actions, title, cancelLabel, message, callback(done));
}

void KitDialogs::actionSheet(const QVariantList& actions, const QString& title, const QString& cancelLabel,
                             const QString& message, Result done) {
  SheetStack::Options options;
  options.properties = {{QStringLiteral("actions"), actions},
                        {QStringLiteral("title"), title},
                        {QStringLiteral("message"), message},
                        {QStringLiteral("cancelLabel"), cancelLabel.isEmpty() ? L::of().commonCancelAlt() : cancelLabel}};
  sheets_.showSheet(component("ActionSheet.qml"), std::move(done), std::move(options));
}

void KitDialogs::setOpenReport(OpenReport open) {
  openReport = std::move(open);
  emit canReportChanged();
}

void KitDialogs::tellDevelopers(const QVariantMap& report, const QVariant& song) {
  if (!openReport) return;
  openReport(report.isEmpty() ? std::nullopt : reportFrom({{QStringLiteral("report"), report}}), song);
}

void KitDialogs::sheet(const char* file, const QVariantMap& properties, Result done) {
  SheetStack::Options options;
  options.properties = properties;
  sheets_.showSheet(component(file), std::move(done), std::move(options));
}

void KitDialogs::failure(const QString& message, const std::optional<Failure>& failure,
                         const std::optional<FailureReport>& report, const QVariant& song, const QString& stack,
                         std::function<void()> retry) {
  log_.log(message, failure, stack);
  const L& l = L::of();
  if (retry) {
    toasts_.show(message, std::move(retry), l.commonTryAgain());
    return;
  }
  if (!openReport) {
    toasts_.show(message);
    return;
  }
  const FailureReport toSend = report.value_or(reportOfError(message, failure));
  QPointer<KitDialogs> self(this);
  toasts_.show(message, [self, toSend, song] {
    if (self && self->openReport) self->openReport(toSend, song);
  }, l.tdButton());
}

void KitDialogs::choice(const QString& confirmLabel, const QString& body, const QString& title, const QString& cancel,
                        bool danger, Result done) {
  sheets_.showDialog(component("ChoiceDialog.qml"), std::move(done),
                     {{QStringLiteral("title"), title},
                      {QStringLiteral("body"), body},
                      {QStringLiteral("confirmLabel"), confirmLabel},
                      {QStringLiteral("cancelLabel"), cancel.isEmpty() ? L::of().commonCancelAlt() : cancel},
                      {QStringLiteral("danger"), danger}});
}

void KitDialogs::textPrompt(const QString& confirmLabel, const QString& title, const QVariantMap& options, Result done) {
  QVariantMap properties = options;
  properties.insert(QStringLiteral("title"), title);
  properties.insert(QStringLiteral("confirmLabel"), confirmLabel);
  properties.insert(QStringLiteral("inputHints"), int(promptInputHints(options)));
  sheets_.showDialog(component("TextPrompt.qml"),
                     [done = std::move(done)](std::optional<QVariant> text) {
                       if (!done) return;
                       const QString trimmed = text.value_or(QVariant()).toString().trimmed();
                       done(trimmed.isEmpty() ? std::nullopt : std::optional<QVariant>(trimmed));
                     },
                     properties);
}

QQmlComponent* KitDialogs::component(const char* file) {
  if (!engine_) return nullptr;
  QQmlComponent*& made = components_[file];
  if (!made) {
    made = new QQmlComponent(engine_, QUrl(QStringLiteral("qrc:/qt/qml/Pylo/sheets/") + QLatin1String(file)), this);
    if (made->isError()) qWarning().noquote() << "Pylo: kit dialog not loaded (" + made->errorString().trimmed() + ")";
  }
  return made;
}

std::function<void()> KitDialogs::action(const QJSValue& function) {
  if (!function.isCallable()) return {};
  return [function] { callJs(function, {}); };
}

KitDialogs::Result KitDialogs::callback(const QJSValue& function) {
  if (!function.isCallable()) return {};
  return [function](std::optional<QVariant> value) { callJs(function, {jsValueOf(value)}); };
}

}  // namespace pylo
