// Random identifiers, Base64 and AES. Bytes travel in strings; input that makes no sense is an Error.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A new random GUID as 32 lower-case hexadecimal digits. It does not draw from the scene's random source.
std::string newGuid();

/// The standard alphabet, with padding.
std::string toBase64(std::string_view bytes);
std::string fromBase64(std::string_view text);

/// PBKDF1 with SHA-1. Past the 20 bytes that it gives, block n (1, 2, ...) repeats the last round with the
/// decimal text of n in front of that round's input. `rounds` is at least 2.
std::string deriveKey(std::string_view password, std::string_view salt, int rounds, std::size_t length);

inline constexpr std::size_t kAesKeyBytes = 32;
inline constexpr std::size_t kAesBlockBytes = 16;

/// AES-256 in CBC mode with PKCS #7 padding. The vector is one block long.
std::string aesEncrypt(std::string_view plaintext, std::string_view key, std::string_view vector);
std::string aesDecrypt(std::string_view ciphertext, std::string_view key, std::string_view vector);

}  // namespace engine
