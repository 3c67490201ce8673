/*
 * Wraps OpenSSL for callers that keep bytes in strings. Each function sizes its result for the
 * most that the library may write, lets it write straight into the string, then cuts the string to
 * the length reported. Both AES directions share runAes(), and key derivation chains sha1(). Bad
 * input and library failures surface as exceptions.
 */
#include "engine/platform/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <limits>
#include <memory>

#include "engine/core/error.h"

namespace engine {
namespace {

const unsigned char* input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// The string must already have its full size, since the library writes through the pointer and
// cannot grow it.
unsigned char* output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// The library counts in ints, and its output may be longer than its input.
int lengthOf(std::string_view bytes) {
    // Half the range leaves room for growth: Base64 turns 3 bytes into 4, and AES adds up to one
    // block.
    if (bytes.size() > std::numeric_limits<int>::max() / 2) fail("{} bytes are too many", bytes.size());
    return static_cast<int>(bytes.size());
}

std::string sha1(std::string_view bytes) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(input(bytes), bytes.size(), output(digest));
    return digest;
}

std::string runAes(bool encrypt, std::string_view bytes, std::string_view key, std::string_view vector) {
    if (key.size() != kAesKeyBytes) fail("an AES key has {} bytes, not {}", kAesKeyBytes, key.size());
    if (vector.size() != kAesBlockBytes)
        fail("an AES vector has {} bytes, not {}", kAesBlockBytes, vector.size());

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 20 bytes become 32, and 32 become 48.
    std::string result(bytes.size() + kAesBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    const bool worked =
        cipher &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, input(key), input(vector), encrypt) &&
        EVP_CipherUpdate(cipher.get(), output(result), &body, input(bytes), lengthOf(bytes)) &&
        EVP_CipherFinal_ex(cipher.get(), output(result) + body, &tail);
    if (!worked)
        throw Error(encrypt ? "AES is not available" : "the ciphertext's length or padding is wrong");
    result.resize(body + tail);
    return result;
}

}  // namespace

std::string newGuid() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) fail("the system has no random numbers to give");
    // A byte of 0xAB becomes 0x4B here, so the 13th digit is always 4; the 17th is 8, 9, a or b.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // Version 4: random.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // The standard variant.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string toBase64(std::string_view bytes) {
    // The extra byte holds the terminating zero that the library writes. For 5 bytes that makes 9,
    // cut to 8 below.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(output(text), input(bytes), lengthOf(bytes)));
    return text;
}

std::string fromBase64(std::string_view text) {
    // The library takes padding anywhere, and decodes it as zeros.
    const std::size_t digits = std::min(text.find('='), text.size());
    const std::string_view padding = text.substr(digits);
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(output(bytes), input(text), lengthOf(text));
    // A failed decode gives -1, which is below even an empty padding's size. The padding itself
    // may only be nothing, "=" or "==".
    if (length < std::ssize(padding) || !std::string_view("==").starts_with(padding))
        fail("the text is not Base64");
    // Each padding sign stands for one decoded zero: "TWE=" decodes to 3 bytes, of which the 2 of
    // "Ma" remain.
    bytes.resize(length - padding.size());
    return bytes;
}

std::string deriveKey(std::string_view password, std::string_view salt, int rounds, std::size_t length) {
    std::string state = std::string(password).append(salt);
    // Stops one round early, so that state stays the input of the last round, which the further
    // blocks need too. For 48 bytes the key grows from 20 to 40 to 60 and is then cut.
    for (int round = 1; round < rounds; ++round) state = sha1(state);
    std::string key = sha1(state);
    for (int block = 1; key.size() < length; ++block) key += sha1(std::to_string(block) + state);
    key.resize(length);
    return key;
}

std::string aesEncrypt(std::string_view plaintext, std::string_view key, std::string_view vector) {
    return runAes(true, plaintext, key, vector);
}

// Empty ciphertext is an error, because even empty plaintext encrypts to one block.
std::string aesDecrypt(std::string_view ciphertext, std::string_view key, std::string_view vector) {
    return runAes(false, ciphertext, key, vector);
}

}  // namespace engine
