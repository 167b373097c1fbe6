#pragma once
#include <string>
#include <string_view>

#include "engine/data/Base64.h"

namespace Engine {

/// Compressed text in the zlib format, for what is kept long and read seldom.
class Deflate {
public:
    static std::string Pack(std::string_view text);
    /// Throws `DecodeError` for bytes that are no packed text, or that unpack beyond `limit` bytes.
    static std::string Unpack(std::string_view packed, size_t limit = size_t{1} << 30);
};

}  // namespace Engine
