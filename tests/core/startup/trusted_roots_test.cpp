#include "core/startup/trusted_roots.h"

#include <QFile>
#include <QSslConfiguration>
#include <gtest/gtest.h>

namespace pylo {
namespace {

QByteArray debianRoot(const char* name) {
  QFile file(QStringLiteral("/usr/share/ca-certificates/mozilla/") + QString::fromLatin1(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RefusesSecond : public TrustContext {
 public:
  int calls = 0;
  bool add(const QByteArray&, QString* error) override {
    if (++calls == 2) {
      *error = QStringLiteral("refused");
      return false;
    }
    return true;
  }
};

TEST(TrustedRoots, AreDebiansIsrgRootsByteForByte) {
  const QList<QByteArray> roots = bundledRoots();
  ASSERT_EQ(roots.size(), 2);
  EXPECT_EQ(roots[0], debianRoot("ISRG_Root_X1.crt"));
  EXPECT_EQ(roots[1], debianRoot("ISRG_Root_X2.crt"));
  EXPECT_EQ(roots[0].size(), 1939);
  EXPECT_EQ(roots[1].size(), 790);
}

TEST(TrustedRoots, AreAddedOnceToTheDefaultConfiguration) {
  const Host h = Host::linux(InstallKind::deb, QString());
  DefaultTrustContext context;
  const qsizetype before = QSslConfiguration::defaultConfiguration().caCertificates().size();
  EXPECT_EQ(installBundledRoots(h, context), 2);
  EXPECT_EQ(QSslConfiguration::defaultConfiguration().caCertificates().size(), before + 2);
  EXPECT_EQ(installBundledRoots(h, context), 0);
}

TEST(TrustedRoots, ARefusedRootIsSkipped) {
  RefusesSecond context;
  EXPECT_EQ(addTrustedRoots(context), 1);
  EXPECT_EQ(context.calls, 2);
}

TEST(TrustedRoots, TheDefaultContextRefusesWhatIsNoCertificate) {
  DefaultTrustContext context;
  QString error;
  EXPECT_FALSE(context.add(QByteArray("-----BEGIN CERTIFICATE-----\nnope\n-----END CERTIFICATE-----\n"), &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace pylo
