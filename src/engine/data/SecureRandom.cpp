/*
 * Fills byte buffers from OpenSSL's RAND_bytes, throwing CryptoError when the generator reports
 * failure.
 */
#include "engine/data/SecureRandom.h"

#include <openssl/rand.h>

#include "engine/data/CryptoError.h"

namespace Engine {

Bytes SecureRandom::Get(size_t count) {
    Bytes bytes(count);
    if (count && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw CryptoError("the random generator failed");
    return bytes;
}

Bytes SecureRandom::GetNonZero(size_t count) {
    Bytes bytes = Get(count);
    // Only zero bytes are drawn again, so the length stays count.
    for (uint8_t& byte : bytes)
        while (byte == 0) byte = Get(1)[0];
    return bytes;
}

}  // namespace Engine
