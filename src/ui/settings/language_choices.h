#pragma once

#include <QList>
#include <QString>

namespace pylo {

// The languages the language sheet offers, in its order: the code stored in "language" and the
// language's own name.
struct LanguageChoice {
  QString code;
  QString name;
};
const QList<LanguageChoice>& languageChoices();

// The name of the language with exactly that code; "English" for any other code.
QString languageNameOf(const QString& code);

}  // namespace pylo
