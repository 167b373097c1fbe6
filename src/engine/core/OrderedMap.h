#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

namespace detail {
template <class K>
concept Hashable = requires(const K& key) { std::hash<K>{}(key); };
}  // namespace detail

/// A map that keeps its entries in the order they were first inserted, for content and saved data whose order
/// a reader sees. Entries are pairs with `first` and `second`; look-up is by hash when the key has one.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) (*this)[entry.first] = entry.second;
    }

    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }

    /// The value of a key, added at the end with a default value when missing.
    V& operator[](const K& key) {
        if (auto at = IndexOf(key); at != npos) return m_Entries[at].second;
        return Append(key, V{});
    }
    V& at(const K& key) {
        auto found = find(key);
        if (found == end()) throw std::out_of_range("no such key in the ordered map");
        return found->second;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap&>(*this).at(key); }

    iterator find(const K& key) {
        const size_t at = IndexOf(key);
        return at == npos ? end() : begin() + static_cast<ptrdiff_t>(at);
    }
    const_iterator find(const K& key) const {
        const size_t at = IndexOf(key);
        return at == npos ? end() : begin() + static_cast<ptrdiff_t>(at);
    }
    bool contains(const K& key) const { return IndexOf(key) != npos; }

    /// Sets a value; a new key goes to the end, an existing one keeps its place. True when the key is new.
    bool insert_or_assign(const K& key, V value) {
        if (auto at = IndexOf(key); at != npos) {
            m_Entries[at].second = std::move(value);
            return false;
        }
        Append(key, std::move(value));
        return true;
    }

    /// Removes a key and keeps the order of the others. Returns the number removed.
    size_t erase(const K& key) {
        const size_t at = IndexOf(key);
        if (at == npos) return 0;
        m_Entries.erase(m_Entries.begin() + static_cast<ptrdiff_t>(at));
        Reindex();
        return 1;
    }
    void clear() {
        m_Entries.clear();
        if constexpr (detail::Hashable<K>) m_Index.clear();
    }

    bool operator==(const OrderedMap& other) const { return m_Entries == other.m_Entries; }

private:
    static constexpr size_t npos = static_cast<size_t>(-1);

    size_t IndexOf(const K& key) const {
        if constexpr (detail::Hashable<K>) {
            auto found = m_Index.find(key);
            return found == m_Index.end() ? npos : found->second;
        } else {
            for (size_t i = 0; i < m_Entries.size(); ++i)
                if (m_Entries[i].first == key) return i;
            return npos;
        }
    }

    V& Append(const K& key, V value) {
        m_Entries.emplace_back(key, std::move(value));
        if constexpr (detail::Hashable<K>) m_Index.emplace(key, m_Entries.size() - 1);
        return m_Entries.back().second;
    }

    void Reindex() {
        if constexpr (detail::Hashable<K>) {
            m_Index.clear();
            for (size_t i = 0; i < m_Entries.size(); ++i) m_Index.emplace(m_Entries[i].first, i);
        }
    }

    struct NoIndex {};
    using Index = std::conditional_t<detail::Hashable<K>, std::unordered_map<K, size_t>, NoIndex>;

    std::vector<value_type> m_Entries;
    [[no_unique_address]] Index m_Index;
};

}  // namespace Engine
