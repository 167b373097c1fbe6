#pragma once
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/analytics/AnalyticValue.h"

namespace Kelvo {

/// Raised when a parameter is added under a key the event already holds.
class DuplicateAnalyticKey : public std::runtime_error {
public:
    explicit DuplicateAnalyticKey(const std::string& key)
        : std::runtime_error("the analytics parameter \"" + key + "\" is already set") {}
};

/// The parameters of one analytics event, in insertion order: a replaced key keeps its place, a removed and
/// re-added key goes last.
class AnalyticParameters {
public:
    using Entry = std::pair<std::string, AnalyticValue>;

    /// Sets a key, replacing its value in place when it is there already.
    void Set(const std::string& key, AnalyticValue value);
    /// Adds a key that must not be there yet; throws `DuplicateAnalyticKey` otherwise.
    void Add(const std::string& key, AnalyticValue value);
    void Remove(const std::string& key);
    void Clear() { m_Entries.clear(); }

    const AnalyticValue* Find(const std::string& key) const;
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    const std::vector<Entry>& entries() const { return m_Entries; }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
};

}  // namespace Kelvo
