/*
 * Checks the SDK's AES encryption against a fixed ciphertext, then checks the message of each
 * refusal. The fixture puts the password, IV and salt into the environment before each test,
 * because encryption takes them from there and the last test removes them. The fixed vector pins
 * the format; a round trip alone would not notice a change made to both directions.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "sdk/core/zolt_aes_utils.h"

namespace sdk {
namespace {

using Bytes = ZoltAESUtils::Bytes;

auto failsWith(const char* text) {
    return testing::ThrowsMessage<engine::Error>(testing::HasSubstr(text));
}

struct Cipher : testing::Test {
    static constexpr char kPassword[] = "k3x4n1np5i9mn1l7";

    Cipher() {
        setenv("ZOLT_AES_PASSWORD", kPassword, 1);
        setenv("ZOLT_AES_IV", "AAECAwQFBgcICQoLDA0ODw==", 1);
        setenv("ZOLT_AES_SALT", "EBESExQVFhcYGRobHB0eHw==", 1);
    }
};

TEST_F(Cipher, MatchesAVectorComputedElsewhere) {
    // From `openssl enc -aes-256-cbc` with the key 763992c0...5fd5eeea, whose first 20 bytes are what
    // `openssl kdf PBKDF1` derives from this password and salt.
    const std::string ciphertext = "n8rcUc1mHczdGc49hTz7sfV7SMFm2wLENM3n9Mpx0Rw=";
    EXPECT_EQ(ZoltAESUtils::AESEncrypt("四车道 Fourlane"), ciphertext);
    EXPECT_EQ(ZoltAESUtils::AESDecrypt(ciphertext), "四车道 Fourlane");

    const Bytes block(16, 0);
    // A block that is already full gains a whole block of padding, so 16 bytes become 32.
    EXPECT_EQ(ZoltAESUtils::AESEncrypt(block).size(), 32u);
    EXPECT_EQ(ZoltAESUtils::AESDecrypt(ZoltAESUtils::AESEncrypt(block), kPassword), block);
}

TEST_F(Cipher, SaysWhatIsMissingOrWrong) {
    const Bytes ciphertext = ZoltAESUtils::AESEncrypt(Bytes{1});
    EXPECT_THAT([] { ZoltAESUtils::AESEncrypt(""); }, failsWith("明文不得为空"));
    EXPECT_THAT([] { ZoltAESUtils::AESDecrypt({}, ""); }, failsWith("密文不得为空"));
    EXPECT_THAT([&] { ZoltAESUtils::AESDecrypt(ciphertext, "wrong"); }, failsWith("padding"));
    EXPECT_THAT([] { ZoltAESUtils::AESDecrypt(Bytes(15), kPassword); }, failsWith("length"));

    // The variables stay unset from round to round, so their order matters: the password is
    // checked before the IV and the IV before the salt, and removing the password first would hide
    // the other two messages.
    for (const auto& [variable, message] : {std::pair{"ZOLT_AES_SALT", "ZOLT_AES_SALT"},
                                            {"ZOLT_AES_IV", "ZOLT_AES_IV"},
                                            {"ZOLT_AES_PASSWORD", "密钥不得为空"}}) {
        unsetenv(variable);
        EXPECT_THAT([] { ZoltAESUtils::AESEncrypt("text"); }, failsWith(message));
    }
}

}  // namespace
}  // namespace sdk
