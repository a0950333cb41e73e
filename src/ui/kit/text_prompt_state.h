#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace pylo {

// The keyboard a prompt asks for, from its options: "keyboard" ("url", "email", "number" or
// plain), "autocorrect" and "enableSuggestions" (both on by default) and "capitalization"
// ("sentences" by default, "words", "characters" or "none").
Qt::InputMethodHints promptInputHints(const QVariantMap& options);

// The input rules of a profile handle: lower-cased, only a-z, 0-9 and "_", at most 20.
QString applyHandleRules(const QString& text);

// The rule of a one-line text prompt: the confirm button needs something other than spaces;
// in paste mode an empty field offers "Paste" instead. The result is the trimmed text.
class TextPromptState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  Q_PROPERTY(bool paste READ paste WRITE setPaste NOTIFY pasteChanged)
  Q_PROPERTY(QString trimmed READ trimmed NOTIFY textChanged)
  Q_PROPERTY(bool pasteMode READ pasteMode NOTIFY modeChanged)
  Q_PROPERTY(bool confirmEnabled READ confirmEnabled NOTIFY modeChanged)

 public:
  explicit TextPromptState(QObject* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& text);
  bool paste() const { return paste_; }
  void setPaste(bool on);
  QString trimmed() const { return text_.trimmed(); }
  bool pasteMode() const { return paste_ && trimmed().isEmpty(); }
  bool confirmEnabled() const { return pasteMode() || !trimmed().isEmpty(); }

  // Enter or the confirm button outside paste mode: true (and `submitted`) when the trimmed
  // text is not empty; otherwise the prompt stays open.
  Q_INVOKABLE bool submit();
  // The confirm button: pastes in paste mode, else submits.
  Q_INVOKABLE void confirm();
  // Replaces the text with the clipboard's trimmed plain text when that is not empty.
  Q_INVOKABLE bool pasteFromClipboard();
  bool pasteText(const QString& clipboard);

  Q_INVOKABLE static QString handle(const QString& text) { return applyHandleRules(text); }

 signals:
  void submitted(const QString& trimmed);
  // The field should put its caret after the pasted text.
  void pasted();
  void textChanged();
  void pasteChanged();
  void modeChanged();

 private:
  template <typename Change>
  void change(Change apply);

  QString text_;
  bool paste_ = false;
};

// The new-playlist prompt: a trimmed name and the public flag, which only a signed-in user
// can turn on.
class CreatePlaylistState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
  Q_PROPERTY(bool signedIn READ signedIn WRITE setSignedIn NOTIFY signedInChanged)
  Q_PROPERTY(bool isPublic READ isPublic WRITE setPublic NOTIFY publicChanged)
  Q_PROPERTY(bool createEnabled READ createEnabled NOTIFY nameChanged)

 public:
  using QObject::QObject;

  QString name() const { return name_; }
  void setName(const QString& name);
  bool signedIn() const { return signedIn_; }
  void setSignedIn(bool on);
  bool isPublic() const { return public_; }
  void setPublic(bool on);
  bool createEnabled() const { return !name_.trimmed().isEmpty(); }

  // True (and `created`) when the trimmed name is not empty.
  Q_INVOKABLE bool create();

 signals:
  void created(const QString& name, bool isPublic);
  void nameChanged();
  void signedInChanged();
  void publicChanged();

 private:
  QString name_;
  bool signedIn_ = false;
  bool public_ = false;
};

}  // namespace pylo
