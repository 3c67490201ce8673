/*
 * Encrypts and decrypts with AES, using secrets read from the environment at each call. Both
 * directions end in run, which derives the key and hands it with the vector to the engine's
 * cipher; the text overloads add Base64 around that. Empty input, an empty password or a malformed
 * setting ends in engine::fail.
 */
#include "sdk/core/zolt_aes_utils.h"

#include <cstdlib>

#include "engine/core/error.h"
#include "engine/platform/crypto.h"

namespace sdk {
namespace {

constexpr int kKeyRounds = 100;
constexpr std::size_t kSettingBytes = 16;

std::string environmentText(const char* variable) {
    const char* text = std::getenv(variable);
    return text ? text : "";
}

std::string binarySetting(const char* variable) {
    // An unset variable reads as empty text, so it, bad Base64 and a wrong length all reach the
    // one failure below.
    try {
        std::string bytes = engine::fromBase64(environmentText(variable));
        if (bytes.size() == kSettingBytes) return bytes;
    } catch (const engine::Error&) {
        // Reported below, with the variable's name.
    }
    engine::fail("the environment variable {} must hold {} bytes in Base64", variable, kSettingBytes);
}

template <class Cipher>
std::string run(Cipher cipher, std::string_view input, const std::string& password) {
    if (password.empty()) engine::fail("密钥不得为空");
    const std::string vector = binarySetting("ZOLT_AES_IV");
    const std::string salt = binarySetting("ZOLT_AES_SALT");
    // Both directions derive the key here, so changing kKeyRounds makes earlier ciphertexts
    // undecryptable.
    return cipher(input, engine::deriveKey(password, salt, kKeyRounds, engine::kAesKeyBytes), vector);
}

std::string encrypt(std::string_view plaintext) {
    if (plaintext.empty()) engine::fail("明文不得为空");
    return run(engine::aesEncrypt, plaintext, ZoltAESUtils::DecryptKey());
}

std::string decrypt(std::string_view ciphertext, const std::string& password) {
    if (ciphertext.empty()) engine::fail("密文不得为空");
    return run(engine::aesDecrypt, ciphertext, password);
}

template <class To, class From>
To convert(const From& bytes) {
    return To(bytes.begin(), bytes.end());
}

}  // namespace

std::string ZoltAESUtils::DecryptKey() {
    return environmentText("ZOLT_AES_PASSWORD");
}

std::string ZoltAESUtils::AESEncrypt(const std::string& EncryptString) {
    return engine::toBase64(encrypt(EncryptString));
}

std::string ZoltAESUtils::AESDecrypt(const std::string& DecryptString) {
    return decrypt(engine::fromBase64(DecryptString), DecryptKey());
}

ZoltAESUtils::Bytes ZoltAESUtils::AESEncrypt(const Bytes& EncryptByte) {
    return convert<Bytes>(encrypt(convert<std::string>(EncryptByte)));
}

// The parameter DecryptKey hides the method of that name: the caller's password is used, while the
// vector and salt still come from the environment.
ZoltAESUtils::Bytes ZoltAESUtils::AESDecrypt(const Bytes& DecryptByte, const std::string& DecryptKey) {
    return convert<Bytes>(decrypt(convert<std::string>(DecryptByte), DecryptKey));
}

}  // namespace sdk
