#pragma once
#include <functional>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Kelvo {

/// Orders targets by how much a shooter wants them: a priority per kind of target (a base class or interface
/// stands for all its kinds), then a tie-break within one exact kind. A higher priority is more wanted.
template <class T>
class TargetingComparer : public Engine::Object {
public:
    using Comparison = std::function<int(const Engine::Ref<T>&, const Engine::Ref<T>&)>;

    struct Priority {
        std::type_index type;
        /// Whether a target is of this kind or derives from it.
        std::function<bool(const Engine::Ref<T>&)> includes;
        int value;
    };

    /// In the order they were added: the first kind a target belongs to gives its priority.
    std::vector<Priority> targetPriorities;
    std::vector<std::pair<std::type_index, Comparison>> entityComparison;

    template <class U>
    void SetPriority(int value) {
        for (auto& kept : targetPriorities)
            if (kept.type == std::type_index(typeid(U))) {
                kept.value = value;
                return;
            }
        targetPriorities.push_back(
            {std::type_index(typeid(U)), [](const Engine::Ref<T>& target) { return target.template Is<U>(); }, value});
    }
    template <class U>
    void SetComparison(Comparison comparison) {
        entityComparison.emplace_back(std::type_index(typeid(U)), std::move(comparison));
    }

    /// Negative when x is less wanted than y.
    virtual int Compare(const Engine::Ref<T>& x, const Engine::Ref<T>& y) const {
        if (!x && !y) return 0;
        if (!x) return -1;
        if (!y) return 1;
        const int px = GetPriority(x), py = GetPriority(y);
        if (px != py) return px < py ? -1 : 1;
        const std::type_index tx = TypeOf(x), ty = TypeOf(y);
        if (tx != ty) return 0;
        for (const auto& [type, comparison] : entityComparison)
            if (type == tx) return comparison(x, y);
        return 0;
    }

    /// The target's own, most derived kind.
    static std::type_index TypeOf(const Engine::Ref<T>& target) {
        const T& object = *target.get();
        return std::type_index(typeid(object));
    }

    int GetPriority(const Engine::Ref<T>& target) const {
        const std::type_index exact = TypeOf(target);
        for (const auto& kept : targetPriorities)
            if (kept.type == exact) return kept.value;
        for (const auto& kept : targetPriorities)
            if (kept.includes(target)) return kept.value;
        return 0;
    }
};

}  // namespace Kelvo
