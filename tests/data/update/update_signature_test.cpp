#include <gtest/gtest.h>

#include "data/update/update_signature.h"
#include "support/needs.h"
#include "support/update_signer.h"

namespace pylo {
namespace {

const QString kHash = QString(64, u'a');
const QString kFolder = QStringLiteral("https://releases.example.test/linux/");

struct Rfc8032Vector {
  const char* name;
  const char* publicKey;
  const char* message;
  const char* signature;
};

class UpdateSignatureRfc8032 : public ::testing::TestWithParam<Rfc8032Vector> {};

TEST_P(UpdateSignatureRfc8032, ThePublishedVectorVerifiesAndAFlippedBitDoesNot) {
  const QByteArray key = QByteArray::fromHex(GetParam().publicKey);
  const QByteArray message = QByteArray::fromHex(GetParam().message);
  QByteArray signature = QByteArray::fromHex(GetParam().signature);
  EXPECT_TRUE(verifyEd25519(key, signature, message));
  signature[10] = char(signature[10] ^ 0x01);
  EXPECT_FALSE(verifyEd25519(key, signature, message));
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, UpdateSignatureRfc8032,
    ::testing::Values(
        Rfc8032Vector{"Test1", "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
                      "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46b"
                      "d25bf5f0595bbe24655141438e7a100b"},
        Rfc8032Vector{"Test2", "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
                      "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c"
                      "387b2eaeb4302aeeb00d291612bb0c00"},
        Rfc8032Vector{"Test3", "fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025", "af82",
                      "6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac18ff9b538d16f290ae67f760984dc659"
                      "4a7c15e9716ed28dc027beceea1ec40a"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateSignatureMessage, TheWindowsTextIsExactlyWhatIsSigned) {
  EXPECT_EQ(windowsUpdateMessage(6700, QStringLiteral("2.4.1"), kHash),
            QStringLiteral("pylo-update/1|windows|6700|2.4.1|") + kHash);
}

TEST(UpdateSignatureMessage, TheLinuxTextNamesTheAddressBeforeTheHash) {
  const QString address = kFolder + QStringLiteral("Pylo-2.4.1.AppImage");
  EXPECT_EQ(linuxUpdateMessage(6700, QStringLiteral("2.4.1"), address, kHash),
            QStringLiteral("pylo-update/1|linux|6700|2.4.1|") + address + u'|' + kHash);
}

struct NoMessageCase {
  const char* name;
  qint64 code;
  QString version;
  QString hash;
  QString address;
};

class UpdateSignatureNoMessage : public ::testing::TestWithParam<NoMessageCase> {};

TEST_P(UpdateSignatureNoMessage, GivesNoMessageSoNothingVerifies) {
  const NoMessageCase& c = GetParam();
  EXPECT_FALSE(linuxUpdateMessage(c.code, c.version, c.address, c.hash).has_value());
  if (!c.address.contains(u'|')) EXPECT_FALSE(windowsUpdateMessage(c.code, c.version, c.hash).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, UpdateSignatureNoMessage,
    ::testing::Values(NoMessageCase{"ZeroCode", 0, QStringLiteral("2.4.1"), kHash, kFolder + "a"},
                      NoMessageCase{"EmptyName", 6700, QString(), kHash, kFolder + "a"},
                      NoMessageCase{"LongName", 6700, QString(41, u'1'), kHash, kFolder + "a"},
                      NoMessageCase{"NameWithBlank", 6700, QStringLiteral("2.4 beta"), kHash, kFolder + "a"},
                      NoMessageCase{"NameWithSlash", 6700, QStringLiteral("2/4"), kHash, kFolder + "a"},
                      NoMessageCase{"UpperCaseHash", 6700, QStringLiteral("2.4.1"), QString(64, u'A'), kFolder + "a"},
                      NoMessageCase{"ShortHash", 6700, QStringLiteral("2.4.1"), QString(63, u'a'), kFolder + "a"},
                      NoMessageCase{"AddressWithBar", 6700, QStringLiteral("2.4.1"), kHash, kFolder + "a|b"}),
    [](const auto& info) { return std::string(info.param.name); });

class UpdateSignatureSigned : public ::testing::Test {
 protected:
  void SetUp() override {
    PYLO_NEED(signer.ready(), "openssl that makes Ed25519 keys");
  }
  test::UpdateSigner signer;
  const QString address = kFolder + QStringLiteral("Pylo.AppImage");
};

TEST_F(UpdateSignatureSigned, ASignatureOfTheMessageVerifiesUnderItsKey) {
  const auto message = linuxUpdateMessage(6700, QStringLiteral("2.4.1"), address, kHash);
  const QString signature = signer.sign(*message);
  EXPECT_EQ(signature.size(), 88);
  EXPECT_TRUE(verifyUpdateSignature(message, signature, signer.publicKey()));
  EXPECT_TRUE(verifyUpdateSignature(message, QStringLiteral("  ") + signature + u'\n', signer.publicKey()));
}

TEST_F(UpdateSignatureSigned, AnyChangedFieldBreaksTheSignature) {
  const QString signature = signer.sign(*linuxUpdateMessage(6700, QStringLiteral("2.4.1"), address, kHash));
  EXPECT_FALSE(verifyUpdateSignature(linuxUpdateMessage(6701, QStringLiteral("2.4.1"), address, kHash), signature,
                                     signer.publicKey()));
  EXPECT_FALSE(verifyUpdateSignature(linuxUpdateMessage(6700, QStringLiteral("2.4.2"), address, kHash), signature,
                                     signer.publicKey()));
  EXPECT_FALSE(verifyUpdateSignature(linuxUpdateMessage(6700, QStringLiteral("2.4.1"), address + u'x', kHash),
                                     signature, signer.publicKey()));
  EXPECT_FALSE(verifyUpdateSignature(linuxUpdateMessage(6700, QStringLiteral("2.4.1"), address, QString(64, u'b')),
                                     signature, signer.publicKey()));
  EXPECT_FALSE(verifyUpdateSignature(windowsUpdateMessage(6700, QStringLiteral("2.4.1"), kHash), signature,
                                     signer.publicKey()));
}

TEST_F(UpdateSignatureSigned, WrongSizesAndBrokenTextNeverVerify) {
  const auto message = linuxUpdateMessage(6700, QStringLiteral("2.4.1"), address, kHash);
  const QByteArray signature = QByteArray::fromBase64(signer.sign(*message).toLatin1());
  EXPECT_FALSE(verifyUpdateSignature(message, QString::fromLatin1(signature.left(63).toBase64()), signer.publicKey()));
  EXPECT_FALSE(verifyUpdateSignature(message, QString::fromLatin1((signature + 'x').toBase64()), signer.publicKey()));
  EXPECT_FALSE(verifyUpdateSignature(message, QStringLiteral("not base64 at all!"), signer.publicKey()));
  EXPECT_FALSE(verifyUpdateSignature(std::nullopt, QString::fromLatin1(signature.toBase64()), signer.publicKey()));
  EXPECT_FALSE(verifyUpdateSignature(message, QString::fromLatin1(signature.toBase64()), QString()));
}

}  // namespace
}  // namespace pylo
