#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>
#include <memory>

namespace pylo::test {

// Plays the user's browser for the local sign-in page: it sends the page's form (the address's
// query, and the person's e-mail and name) and follows the page's redirect to the loopback
// listener, keeping what that listener answered. `answerWith` instead sends the browser
// straight to the redirect address with the given query, as a provider's refusal does.
class SignInBrowser {
 public:
  QString email = QStringLiteral("ada@example.org");
  QString name = QStringLiteral("Ada");
  // Set: the browser goes to redirect_uri with this query instead of the form.
  std::optional<QUrlQuery> answerWith;
  // Off: nothing opens (the desktop has no browser).
  bool opens = true;

  // Every address handed to the browser.
  QList<QUrl> opened;
  // The loopback listener's answer.
  int status = 0;
  QByteArray page;

  bool open(const QUrl& url) {
    opened << url;
    if (!opens) return false;
    QNetworkReply* reply = answerWith ? network_.get(QNetworkRequest(redirectOf(url))) : submit(url);
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
      status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
      page = reply->readAll();
      reply->deleteLater();
    });
    return true;
  }

 private:
  QUrl redirectOf(const QUrl& url) const {
    QUrl back(QUrlQuery(url).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    back.setQuery(*answerWith);
    return back;
  }

  QNetworkReply* submit(const QUrl& url) {
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("email"), QString::fromLatin1(QUrl::toPercentEncoding(email)));
    form.addQueryItem(QStringLiteral("name"), QString::fromLatin1(QUrl::toPercentEncoding(name)));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return network_.post(request, form.query(QUrl::FullyEncoded).toUtf8());
  }

  QNetworkAccessManager network_;
};

}  // namespace pylo::test
