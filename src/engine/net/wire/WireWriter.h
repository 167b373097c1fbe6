#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// Writes the payload of a network message: fields one after another, little-endian, without padding, names or
/// tags, so that two programs agree on it byte for byte.
class WireWriter {
public:
    void Int32(int32_t value) { Little(static_cast<uint32_t>(value), 4); }
    void UInt16(uint16_t value) { Little(value, 2); }
    void UInt32(uint32_t value) { Little(value, 4); }
    void UInt64(uint64_t value) { Little(value, 8); }
    void Bool(bool value) { m_Bytes.push_back(std::byte{value ? uint8_t{1} : uint8_t{0}}); }
    void Double(double value) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Little(bits, 8);
    }
    /// A byte length as int32, then the bytes.
    void Text(std::string_view text) {
        Int32(static_cast<int32_t>(text.size()));
        for (const char c : text) m_Bytes.push_back(static_cast<std::byte>(c));
    }

    /// A byte length as int32, then the bytes, as a message carries another's payload.
    void Blob(std::span<const std::byte> bytes) {
        Int32(static_cast<int32_t>(bytes.size()));
        m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
    }

    const std::vector<std::byte>& bytes() const { return m_Bytes; }

private:
    void Little(uint64_t value, int size) {
        for (int i = 0; i < size; ++i) m_Bytes.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
    }

    std::vector<std::byte> m_Bytes;
};

}  // namespace Engine
