#pragma once
#include "engine/data/Bytes.h"

#include <stdexcept>

namespace Engine {

/// Thrown by a decoder for text that is not of its alphabet or length.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Standard Base64 with "=" fill and no line breaks.
class Base64 {
public:
    static std::string Encode(ByteSpan bytes);
    /// Throws `DecodeError` for a wrong character, length or fill.
    static Bytes Decode(std::string_view text);
};

/// Hexadecimal text, two digits a byte.
class Hex {
public:
    static std::string Encode(ByteSpan bytes, bool upperCase = false);
    static Bytes Decode(std::string_view text);
    /// The value of one hexadecimal digit, or -1.
    static int Digit(char c);
};

}  // namespace Engine
