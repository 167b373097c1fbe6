#pragma once
#include <algorithm>
#include <string_view>

namespace Engine {

/// Letter case of ASCII text, as protocols and file formats compare it: the same on every locale.
inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

/// The order in which people expect a list of ASCII names: letters alike but for their case tie at first ("Resistance"
/// before "RPack"), and only then does lower case go first; digits go before letters, and numbers are text ("10"
/// before "2").
inline bool TextOrderLess(std::string_view a, std::string_view b) {
    const auto lower = [](char x, char y) { return AsciiLower(x) < AsciiLower(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lower)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lower)) return false;
    const auto differ = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return differ.first != a.end() && *differ.first > *differ.second;
}

/// `TextOrderLess` as an ordering of containers.
struct TextOrder {
    bool operator()(std::string_view a, std::string_view b) const { return TextOrderLess(a, b); }
};

}  // namespace Engine
