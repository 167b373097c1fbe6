/*
 * Grows a name by whole words: one that would pass the maximum length is refused, not cut.
 */
#include "game/modes/versus/bots/BotNameBuilder.h"

#include <algorithm>

namespace Kelvo::PVP {

bool BotNameBuilder::Insert(size_t index, const std::string& word) {
    if (word.empty() || index > m_Text.size()) return false;
    // With 14 of 16 characters used, two more fit and three are refused.
    if (static_cast<int64_t>(m_Text.size() + word.size()) > m_MaxLength) return false;
    m_Text.insert(index, word);
    // Plain letters only, whatever the locale: the word lists are ASCII.
    char& first = m_Text[index];
    if (first >= 'a' && first <= 'z') first = static_cast<char>(first - 'a' + 'A');
    return true;
}

float BotNameBuilder::fitness() const {
    // This also avoids dividing by zero.
    if (m_MaxLength <= 0) return 1.0f;
    return std::min(static_cast<float>(m_Text.size()) / static_cast<float>(m_MaxLength), 1.0f);
}

}  // namespace Kelvo::PVP
