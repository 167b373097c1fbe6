#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace Engine {

/// A running hash of everything a picture is drawn from, fed while a frame is recorded: two frames with equal
/// signatures draw the same pixels. It mixes eight bytes at a time, so signing a frame costs a small part of
/// drawing it.
class FrameSignature {
public:
    void Mix(const void* data, size_t size);
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void Add(const T& value) {
        Mix(&value, sizeof(T));
    }
    void Add(std::string_view text) {
        Add(text.size());
        Mix(text.data(), text.size());
    }
    /// Several values in turn, as separate `Add`s would sign them.
    template <class First, class Second, class... Rest>
    void Add(const First& first, const Second& second, const Rest&... rest) {
        Add(first);
        Add(second, rest...);
    }
    /// A run of values laid out one after another (points, bones): its length, then its bytes.
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void AddRun(std::span<const T> values) {
        Add(values.size());
        if (!values.empty()) Mix(values.data(), values.size_bytes());
    }
    uint64_t value() const { return m_Hash; }

private:
    void MixWord(uint64_t word);

    uint64_t m_Hash = 0x9E3779B97F4A7C15ull;
};

}  // namespace Engine
