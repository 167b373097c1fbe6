#pragma once
#include <string_view>

#include "engine/data/Bytes.h"

namespace Engine {

/// Digests, keyed digests and key derivation.
class Hash {
public:
    static Bytes Md5(ByteSpan data);
    static Bytes Sha1(ByteSpan data);
    static Bytes Sha256(ByteSpan data);
    static Bytes HmacSha1(ByteSpan key, ByteSpan data);
    static Bytes HmacSha256(ByteSpan key, ByteSpan data);
    /// PBKDF2 with HMAC-SHA1: `length` key bytes from a pass phrase, a salt and an iteration count.
    /// Compares without an early exit, so that the time taken tells nothing of where two secrets differ.
    static bool ConstantTimeEquals(std::string_view a, std::string_view b);
    static Bytes Pbkdf2HmacSha1(ByteSpan passPhrase, ByteSpan salt, int iterations, size_t length);
};

}  // namespace Engine
