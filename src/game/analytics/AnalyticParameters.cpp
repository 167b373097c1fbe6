/*
 * Keeps an event's parameters in a vector scanned from the front, with at most one entry per key,
 * because Set overwrites a match and Add refuses it.
 */
#include "game/analytics/AnalyticParameters.h"

#include <algorithm>

namespace Kelvo {

void AnalyticParameters::Set(const std::string& key, AnalyticValue value) {
    for (auto& [name, existing] : m_Entries)
        if (name == key) {
            existing = std::move(value);
            return;
        }
    m_Entries.emplace_back(key, std::move(value));
}

void AnalyticParameters::Add(const std::string& key, AnalyticValue value) {
    if (Contains(key)) throw DuplicateAnalyticKey(key);
    m_Entries.emplace_back(key, std::move(value));
}

void AnalyticParameters::Remove(const std::string& key) {
    std::erase_if(m_Entries, [&](const Entry& entry) { return entry.first == key; });
}

// The pointer leads into the vector, so use it before the next change to the parameters, which may
// move or erase the entry.
const AnalyticValue* AnalyticParameters::Find(const std::string& key) const {
    auto found = std::ranges::find(m_Entries, key, &Entry::first);
    return found == m_Entries.end() ? nullptr : &found->second;
}

}  // namespace Kelvo
