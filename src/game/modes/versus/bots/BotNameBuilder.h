#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>

namespace Kelvo::PVP {

/// Builds a bot name word by word, each word capitalised and none beyond the length a player name may have:
/// iron, wolf and 1999 make "IronWolf1999".
class BotNameBuilder {
public:
    BotNameBuilder(int32_t minLength, int32_t maxLength) : m_MinLength(minLength), m_MaxLength(maxLength) {}

    /// Adds a word or a number at `index`, its first character raised; false, leaving the name as it was, when it
    /// would be longer than the maximum or is empty.
    bool Insert(size_t index, const std::string& word);
    template <class Number, class = std::enable_if_t<std::is_integral_v<Number>>>
    bool Insert(size_t index, Number number) {
        return Insert(index, std::to_string(number));
    }
    template <class What>
    bool Append(const What& what) {
        return Insert(m_Text.size(), what);
    }

    bool isValid() const { return static_cast<int32_t>(m_Text.size()) >= m_MinLength; }
    /// How much of the maximum length the name fills, at most 1.
    float fitness() const;
    std::string ToString() const { return m_Text.substr(0, static_cast<size_t>(std::max(m_MaxLength, 0))); }

private:
    int32_t m_MinLength;
    int32_t m_MaxLength;
    std::string m_Text;
};

}  // namespace Kelvo::PVP
