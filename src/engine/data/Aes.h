#pragma once
#include <memory>

#include "engine/data/Bytes.h"
#include "engine/data/CryptoError.h"

namespace Engine {

/// AES-128 in CBC mode, with PKCS#7 padding or without (the input then has to be whole blocks).
class Aes {
public:
    static constexpr size_t kBlock = 16;
    enum class Padding : uint8_t { Pkcs7, None };
    enum class Direction : uint8_t { Encrypt, Decrypt };

    static Bytes Encrypt(ByteSpan key, ByteSpan iv, ByteSpan plain, Padding padding = Padding::Pkcs7);
    static Bytes Decrypt(ByteSpan key, ByteSpan iv, ByteSpan cipher, Padding padding = Padding::Pkcs7);

    /// Enciphers or deciphers a stream piece by piece, so a large file never has to be held whole.
    Aes(Direction direction, ByteSpan key, ByteSpan iv, Padding padding = Padding::Pkcs7);
    ~Aes();
    Aes(const Aes&) = delete;
    Aes& operator=(const Aes&) = delete;
    /// The output that the input so far completes; the cipher keeps back what it still needs.
    Bytes Update(ByteSpan input);
    /// The rest, padding included; throws `CryptoError` for bad padding or, without padding, a partial block.
    Bytes Final();

private:
    struct Context;
    std::unique_ptr<Context> m_Context;
    Direction m_Direction;
    Padding m_Padding;
    size_t m_Total = 0;
};

}  // namespace Engine
