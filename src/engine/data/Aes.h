#pragma once
#include "engine/data/Bytes.h"
#include "engine/data/CryptoError.h"

namespace Engine {

/// AES-128 in CBC mode, with PKCS#7 padding or without (the input then has to be whole blocks).
class Aes {
public:
    static constexpr size_t kBlock = 16;
    enum class Padding : uint8_t { Pkcs7, None };

    static Bytes Encrypt(ByteSpan key, ByteSpan iv, ByteSpan plain, Padding padding = Padding::Pkcs7);
    static Bytes Decrypt(ByteSpan key, ByteSpan iv, ByteSpan cipher, Padding padding = Padding::Pkcs7);
};

}  // namespace Engine
