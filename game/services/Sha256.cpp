/*
 * Hashes a buffer with OpenSSL's SHA-256 and returns the 32-byte digest as 64 lowercase hex
 * digits, keeping leading zeros (10 becomes "0a").
 */
#include "game/services/Sha256.h"

#include <openssl/evp.h>

#include <cstdio>

std::string Sha256Hex(const void* data, std::size_t size) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data, size, digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    char two[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(two, sizeof two, "%02x", digest[i]);
        hex += two;
    }
    return hex;
}
