#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/inject/Container.h"

namespace Engine {

/// The kinds of `TBase` that a factory makes by an id, each created through a container, so that its `Construct`
/// is served. It keeps the kinds in their listed order for the list of ids, and finds one by id through a map.
template <class TBase>
class KindsOf {
public:
    using Maker = Ref<TBase> (*)(Container& container);
    struct Kind {
        std::string_view id;
        Maker make;
    };

    /// The maker of `T`, for a kind's row.
    template <class T>
    static Ref<TBase> Make(Container& container) {
        return container.Create<T>();
    }

    KindsOf(std::initializer_list<Kind> kinds) : m_Kinds(kinds) {
        for (const Kind& kind : m_Kinds) m_ById.emplace(kind.id, kind.make);
    }

    /// The maker of the kind `id`; none for an id not listed.
    Maker Find(std::string_view id) const {
        const auto found = m_ById.find(id);
        return found == m_ById.end() ? nullptr : found->second;
    }

    std::vector<std::string> ids() const {
        std::vector<std::string> all;
        all.reserve(m_Kinds.size());
        for (const Kind& kind : m_Kinds) all.emplace_back(kind.id);
        return all;
    }

private:
    std::vector<Kind> m_Kinds;
    std::unordered_map<std::string_view, Maker> m_ById;
};

}  // namespace Engine
