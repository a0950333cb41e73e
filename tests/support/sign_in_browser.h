#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <memory>

namespace pylo::test {

// Plays the user's browser for the local sign-in page: it sends the page's form (the address's
// query, and the person's e-mail and name) and follows the page's redirect to the loopback
// listener, keeping what that listener answered. A page that answers with a form of its own
// (Apple's form_post to the relay) has that form sent on, as a browser's script does.
// `answerWith` instead sends the browser straight to the redirect address with the given query,
// as a provider's refusal does.
class SignInBrowser {
 public:
  QString email = QStringLiteral("ada@example.org");
  QString name = QStringLiteral("Ada");
  // Set: the browser goes to redirect_uri with this query instead of the form.
  std::optional<QUrlQuery> answerWith;
  // Off: nothing opens (the desktop has no browser).
  bool opens = true;
  // Sent with the person's fields, such as the page's cancel button.
  QUrlQuery extraFields;

  // Every address handed to the browser.
  QList<QUrl> opened;
  // The loopback listener's answer.
  int status = 0;
  QByteArray page;

  bool open(const QUrl& url) {
    opened << url;
    if (!opens) return false;
    QNetworkReply* reply = answerWith ? network_.get(QNetworkRequest(redirectOf(url))) : submit(url);
    follow(reply);
    return true;
  }

 private:
  QUrl redirectOf(const QUrl& url) const {
    QUrl back(QUrlQuery(url).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    back.setQuery(*answerWith);
    return back;
  }

  void follow(QNetworkReply* reply) {
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
      page = reply->readAll();
      reply->deleteLater();
      // The listener's answer is the last page: a form sent on is not it.
      if (QNetworkReply* next = sendPostedForm(reply->url()))
        follow(next);
      else
        status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    });
  }

  static QString unescaped(QString text) {
    return text.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&#x27;"), QStringLiteral("'")).replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  }

  // The page's own form with an action, sent as its script would; none for any other page.
  QNetworkReply* sendPostedForm(const QUrl& from) {
    static const QRegularExpression action(QStringLiteral(R"re(<form method="post" action="([^"]+)">)re"));
    static const QRegularExpression input(QStringLiteral(R"re(<input type="hidden" name="([^"]*)" value="([^"]*)">)re"));
    const QString text = QString::fromUtf8(page);
    const QRegularExpressionMatch target = action.match(text);
    if (!target.hasMatch()) return nullptr;
    QUrlQuery form;
    for (const QRegularExpressionMatch& field : input.globalMatch(text, target.capturedEnd()))
      form.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(unescaped(field.captured(1)))),
                        QString::fromLatin1(QUrl::toPercentEncoding(unescaped(field.captured(2)))));
    QNetworkRequest request(from.resolved(QUrl(unescaped(target.captured(1)))));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return network_.post(request, form.query(QUrl::FullyEncoded).toUtf8());
  }

  QNetworkReply* submit(const QUrl& url) {
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("email"), QString::fromLatin1(QUrl::toPercentEncoding(email)));
    form.addQueryItem(QStringLiteral("name"), QString::fromLatin1(QUrl::toPercentEncoding(name)));
    for (const auto& [field, value] : extraFields.queryItems()) form.addQueryItem(field, value);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return network_.post(request, form.query(QUrl::FullyEncoded).toUtf8());
  }

  QNetworkAccessManager network_;
};

}  // namespace pylo::test
