#pragma once
#include <array>
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tarnwick::Core {

/// Shared scratch collections per element type, so per-frame code (ray casts, area damage, searches) allocates
/// nothing. Whoever gets one may use it only until it next calls code that could ask for the same one. Main loop.
class CollectionsPool {
public:
    static constexpr size_t kListCapacity = 64;
    static constexpr size_t kArrayLength = 32;

    /// The list for T, emptied.
    template <class T>
    static std::vector<T>& GetList() {
        auto& list = Get<std::vector<T>>(Lists(), typeid(T), [] {
            auto made = std::make_shared<std::vector<T>>();
            made->reserve(kListCapacity);
            return made;
        });
        list.clear();
        return list;
    }
    /// The array for T, with what it held before.
    template <class T>
    static std::array<T, kArrayLength>& GetArray() {
        return Get<std::array<T, kArrayLength>>(Arrays(), typeid(T),
                                                [] { return std::make_shared<std::array<T, kArrayLength>>(); });
    }
    /// The dictionary from T to K, emptied.
    template <class T, class K>
    static std::unordered_map<T, K>& GetDictionary() {
        auto& map = Get<std::unordered_map<T, K>>(Dictionaries(), typeid(std::pair<T, K>), [] {
            auto made = std::make_shared<std::unordered_map<T, K>>();
            made->reserve(kListCapacity);
            return made;
        });
        map.clear();
        return map;
    }
    /// Forgets every collection.
    static void Clear();

private:
    using Store = std::unordered_map<std::type_index, std::shared_ptr<void>>;
    static Store& Lists();
    static Store& Arrays();
    static Store& Dictionaries();

    template <class C, class Make>
    static C& Get(Store& store, std::type_index type, Make make) {
        auto found = store.find(type);
        if (found == store.end()) found = store.emplace(type, make()).first;
        return *static_cast<C*>(found->second.get());
    }
};

/// Two values held together.
template <class T1, class T2>
struct Pair {
    Pair() = default;
    Pair(T1 first, T2 second) : value1(std::move(first)), value2(std::move(second)) {}
    T1 value1{};
    T2 value2{};
};

}  // namespace Tarnwick::Core
