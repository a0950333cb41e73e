#pragma once

#include <QByteArray>
#include <QList>
#include <QSslConfiguration>
#include <QString>

#include "core/startup/host.h"

namespace pylo {

// Where trusted roots are added: the TLS client's default configuration in the program.
class TrustContext {
 public:
  virtual ~TrustContext() = default;
  // False, with the reason, when the context refuses the PEM certificate.
  virtual bool add(const QByteArray& pem, QString* error) = 0;
};

class DefaultTrustContext : public TrustContext {
 public:
  bool add(const QByteArray& pem, QString* error) override;
};

// The two built-in public roots, PEM text, in order.
QList<QByteArray> bundledRoots();

// Adds each built-in root; a refused one is skipped with a debug line. The number added.
int addTrustedRoots(TrustContext& context);

// Once per process: the roots added to the context (none in a browser); later calls give 0.
int installBundledRoots(const Host& host, TrustContext& context);

}  // namespace pylo
