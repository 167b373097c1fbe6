#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

/// A payload that ends before its fields do, or holds a field that cannot be, as a bool of 2.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a payload that `WireWriter` wrote, field by field in the same order. A payload from a peer is outside
/// input: reading past its end, or a value no writer makes, throws `WireError` and the message is dropped.
class WireReader {
public:
    explicit WireReader(std::span<const std::byte> bytes) : m_Bytes(bytes) {}

    int32_t Int32() { return static_cast<int32_t>(Little(4)); }
    uint16_t UInt16() { return static_cast<uint16_t>(Little(2)); }
    uint32_t UInt32() { return static_cast<uint32_t>(Little(4)); }
    uint64_t UInt64() { return Little(8); }
    bool Bool() {
        const uint64_t value = Little(1);
        if (value > 1) throw WireError("a bool byte is 0 or 1");
        return value == 1;
    }
    double Double() {
        const uint64_t bits = Little(8);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    /// A text of at most `most` bytes.
    std::string Text(size_t most) {
        const int32_t length = Int32();
        if (length < 0 || static_cast<size_t>(length) > most) throw WireError("a text longer than its field");
        Need(static_cast<size_t>(length));
        std::string text(reinterpret_cast<const char*>(m_Bytes.data() + m_At), static_cast<size_t>(length));
        m_At += static_cast<size_t>(length);
        return text;
    }

    /// A payload that `WireWriter::Blob` wrote, of at most `most` bytes.
    std::vector<std::byte> Blob(size_t most) {
        const int32_t length = Int32();
        if (length < 0 || static_cast<size_t>(length) > most) throw WireError("a payload longer than its field");
        Need(static_cast<size_t>(length));
        std::vector<std::byte> bytes(m_Bytes.begin() + static_cast<std::ptrdiff_t>(m_At),
                                     m_Bytes.begin() + static_cast<std::ptrdiff_t>(m_At + static_cast<size_t>(length)));
        m_At += static_cast<size_t>(length);
        return bytes;
    }

    /// Whether every byte was read; a longer payload than its fields is no call of this kind.
    bool atEnd() const { return m_At == m_Bytes.size(); }

private:
    void Need(size_t count) const {
        if (m_Bytes.size() - m_At < count) throw WireError("the payload ends inside a field");
    }
    uint64_t Little(size_t size) {
        Need(size);
        uint64_t value = 0;
        for (size_t i = 0; i < size; ++i) value |= static_cast<uint64_t>(m_Bytes[m_At + i]) << (8 * i);
        m_At += size;
        return value;
    }

    std::span<const std::byte> m_Bytes;
    size_t m_At = 0;
};

}  // namespace Engine
