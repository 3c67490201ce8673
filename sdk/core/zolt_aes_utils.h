// AES for texts and bytes, under a key derived from a password and a salt. The secrets are not in the
// program; they come from the environment, and one that is missing is an Error at the call:
//
//     ZOLT_AES_PASSWORD   the password
//     ZOLT_AES_IV         the initialisation vector: 16 bytes in Base64
//     ZOLT_AES_SALT       the salt: 16 bytes in Base64
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sdk {

struct ZoltAESUtils {
    using Bytes = std::vector<std::uint8_t>;

    /// The password; empty if none is set.
    static std::string DecryptKey();

    /// A ciphertext as text is in Base64.
    static std::string AESEncrypt(const std::string& EncryptString);
    static std::string AESDecrypt(const std::string& DecryptString);

    static Bytes AESEncrypt(const Bytes& EncryptByte);
    static Bytes AESDecrypt(const Bytes& DecryptByte, const std::string& DecryptKey);
};

}  // namespace sdk
