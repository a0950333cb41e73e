#include "data/cloud/firestore_listen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <mutex>
#include <thread>

#include <google/protobuf/util/json_util.h>
#include <grpcpp/grpcpp.h>

#include "data/cloud/cloud_auth.h"
#include "data/cloud/firestore_json.h"
#include "firestore_listen.grpc.pb.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace v1 = google::firestore::v1;

namespace {

constexpr int kTargetId = 1;
constexpr int kFirstPauseMs = 250;
constexpr int kLongestPauseMs = 30000;

CloudFailure failureOfGrpc(int code) {
  switch (code) {
    case grpc::StatusCode::DEADLINE_EXCEEDED: return CloudFailure::timedOut;
    case grpc::StatusCode::UNAVAILABLE: return CloudFailure::unavailable;
    case grpc::StatusCode::PERMISSION_DENIED: return CloudFailure::permissionDenied;
    case grpc::StatusCode::UNAUTHENTICATED: return CloudFailure::unauthenticated;
    case grpc::StatusCode::NOT_FOUND: return CloudFailure::notFound;
    case grpc::StatusCode::INVALID_ARGUMENT: return CloudFailure::invalidArgument;
    case grpc::StatusCode::FAILED_PRECONDITION: return CloudFailure::failedPrecondition;
    case grpc::StatusCode::RESOURCE_EXHAUSTED: return CloudFailure::resourceExhausted;
    case grpc::StatusCode::ABORTED: return CloudFailure::aborted;
    default: return CloudFailure::internal;
  }
}

QVariant fieldAt(const CloudFields& data, const QString& dotted) {
  QVariant value = data;
  for (const QString& segment : dotted.split(u'.')) value = value.toMap().value(segment);
  return value;
}

bool hasTarget(const QJsonValue& ids) { return ids.toArray().contains(kTargetId); }

}  // namespace

// What the stream's thread and the listener share. The thread ends when the call is cancelled.
struct FirestoreListen::Stream {
  grpc::ClientContext context;
  std::thread thread;

  ~Stream() {
    context.TryCancel();
    if (thread.joinable()) thread.join();
  }
};

FirestoreListen::FirestoreListen(CloudOptions options, CloudAuth* auth, QJsonObject target, QList<CloudOrder> order,
                                 QString document, std::optional<CloudError> refusal)
    : options_(std::move(options)),
      auth_(auth),
      target_(std::move(target)),
      order_(std::move(order)),
      document_(std::move(document)) {
  again_.setSingleShot(true);
  connect(&again_, &QTimer::timeout, this, [this] { open(); });
  if (refusal) {
    QTimer::singleShot(0, this, [this, error = *refusal] { emit failed(error); });
    return;
  }
  QTimer::singleShot(0, this, [this] { open(); });
}

FirestoreListen::~FirestoreListen() {
  *alive_ = false;
  stream_.reset();
}

QString FirestoreListen::root() const {
  return u"projects/"_s + options_.projectId + u"/databases/(default)/documents"_s;
}

QCoro::Task<> FirestoreListen::open() {
  const std::shared_ptr<bool> alive = alive_;
  QString token;
  if (auth_ && auth_->currentUser()) {
    auto got = co_await auth_->idToken();
    if (!*alive) co_return;
    if (!got) {
      restart(got.error());
      co_return;
    }
    token = *got;
  }
  stream_.reset();
  const int generation = ++generation_;
  docs_.clear();
  current_ = false;
  changed_ = true;

  QJsonObject target = target_;
  target.insert(u"targetId"_s, kTargetId);
  v1::ListenRequest request;
  const QString database = u"projects/"_s + options_.projectId + u"/databases/(default)"_s;
  request.set_database(database.toStdString());
  const auto parsed = google::protobuf::util::JsonStringToMessage(
      QJsonDocument(target).toJson(QJsonDocument::Compact).toStdString(), request.mutable_add_target());
  if (!parsed.ok()) {
    emit failed(CloudError{CloudFailure::invalidArgument, u"a target the stream cannot carry"_s});
    co_return;
  }

  const QUrl base = options_.firestore;
  const bool secure = base.scheme() == u"https"_s;
  const std::string address = (base.host() + u':' + QString::number(base.port(secure ? 443 : 80))).toStdString();
  auto stream = std::make_shared<Stream>();
  if (!token.isEmpty()) stream->context.AddMetadata("authorization", "Bearer " + token.toStdString());
  stream->context.AddMetadata("google-cloud-resource-prefix", database.toStdString());
  stream->context.AddMetadata("x-goog-request-params", "database=" + database.toStdString());
  if (!options_.apiKey.isEmpty()) stream->context.AddMetadata("x-goog-api-key", options_.apiKey.toStdString());
  // The stream is joined before this listener goes, so the thread may post to it; answers of an
  // older stream are dropped by their generation.
  FirestoreListen* self = this;
  Stream* raw = stream.get();
  stream->thread = std::thread([raw, self, generation, request, address, secure] {
    auto channel = grpc::CreateChannel(address, secure ? grpc::SslCredentials({}) : grpc::InsecureChannelCredentials());
    auto call = v1::Firestore::NewStub(channel)->Listen(&raw->context);
    call->Write(request);
    v1::ListenResponse response;
    while (call->Read(&response)) {
      std::string json;
      if (!google::protobuf::util::MessageToJsonString(response, &json).ok()) continue;
      QMetaObject::invokeMethod(self, [self, generation, answer = QByteArray::fromStdString(json)] {
        self->handle(generation, QJsonDocument::fromJson(answer).object());
      }, Qt::QueuedConnection);
    }
    const grpc::Status status = call->Finish();
    QMetaObject::invokeMethod(self, [self, generation, code = int(status.error_code()),
                                     message = QString::fromStdString(status.error_message())] {
      self->ended(generation, code, message);
    }, Qt::QueuedConnection);
  });
  stream_ = std::move(stream);
}

void FirestoreListen::handle(int generation, const QJsonObject& answer) {
  if (generation != generation_ || !stream_) return;
  if (answer.contains(u"documentChange"_s)) {
    const QJsonObject change = answer.value(u"documentChange"_s).toObject();
    const CloudDoc doc = firestore::decodeDocument(change.value(u"document"_s).toObject(), root());
    if (hasTarget(change.value(u"targetIds"_s))) docs_.insert(doc.path, doc);
    else if (hasTarget(change.value(u"removedTargetIds"_s))) docs_.remove(doc.path);
    changed_ = true;
    return;
  }
  for (const QString& gone : {u"documentDelete"_s, u"documentRemove"_s}) {
    if (!answer.contains(gone)) continue;
    docs_.remove(answer.value(gone).toObject().value(u"document"_s).toString().mid(root().size() + 1));
    changed_ = true;
    return;
  }
  if (answer.contains(u"filter"_s)) {
    // The server counts another number of documents than we hold: start over.
    if (answer.value(u"filter"_s).toObject().value(u"count"_s).toInt() != docs_.size()) open();
    return;
  }
  const QJsonObject change = answer.value(u"targetChange"_s).toObject();
  const QString type = change.value(u"targetChangeType"_s).toString(u"NO_CHANGE"_s);
  if (type == u"RESET"_s) {
    docs_.clear();
    current_ = false;
    changed_ = true;
  } else if (type == u"CURRENT"_s) {
    current_ = true;
  } else if (type == u"REMOVE"_s) {
    const QJsonObject cause = change.value(u"cause"_s).toObject();
    const int code = cause.value(u"code"_s).toInt(grpc::StatusCode::INTERNAL);
    restart(CloudError{failureOfGrpc(code), u"listen target removed: "_s + QString::number(code)});
  } else if (type == u"NO_CHANGE"_s && change.value(u"targetIds"_s).toArray().isEmpty() && current_ && changed_) {
    emitSnapshot();
  }
}

void FirestoreListen::emitSnapshot() {
  changed_ = false;
  pauseMs_ = kFirstPauseMs;
  QList<CloudDoc> docs = docs_.values();
  if (!order_.isEmpty()) {
    std::stable_sort(docs.begin(), docs.end(), [this](const CloudDoc& a, const CloudDoc& b) {
      for (const CloudOrder& by : order_) {
        const auto order = QVariant::compare(fieldAt(a.data, by.field), fieldAt(b.data, by.field));
        if (order == QPartialOrdering::Less) return !by.descending;
        if (order == QPartialOrdering::Greater) return by.descending;
      }
      return order_.last().descending ? b.path < a.path : a.path < b.path;
    });
  }
  if (!document_.isEmpty() && docs.isEmpty()) docs.append(CloudDoc{document_, false, {}, {}});
  emit snapshot(docs);
}

void FirestoreListen::ended(int generation, int code, const QString& message) {
  if (generation != generation_ || !stream_) return;
  restart(CloudError{failureOfGrpc(code), u"listen stream: "_s + QString::number(code) + u' ' + message.left(120)});
}

void FirestoreListen::restart(CloudError error) {
  stream_.reset();
  again_.start(pauseMs_);
  pauseMs_ = std::min(pauseMs_ * 2, kLongestPauseMs);
  // Last: whoever hears it may let go of this listener.
  emit failed(error);
}

}  // namespace pylo
