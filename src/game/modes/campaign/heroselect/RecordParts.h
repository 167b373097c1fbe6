#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"

namespace Kelvo {

/// Parts a mode lays on the records of its hero selection, one a record, rented from the menu's pool with the
/// record and given back with it; each stands centred on the record's lower edge, `y` above it.
template <class Part>
class RecordParts {
public:
    Engine::Ref<Part> Rent(Tarnwick::Core::GuiPool& pool, MissionOverlayHeroGui& record, float y) {
        Return(pool, record);
        auto part = pool.Rent<Part>(&record.transform());
        if (!part) return nullptr;
        part->transform().SetLocalScale({1, 1, 1});
        // Wherever the pool kept it, it stands on the card's lower edge.
        if (auto rect = part->gameObject().template GetComponent<Engine::RectTransform>()) {
            rect->SetAnchors({0.5f, 0}, {0.5f, 0});
            rect->SetPivot({0.5f, 0});
            rect->SetAnchoredPosition({0, y});
        }
        m_Parts.emplace_back(&record, part);
        return part;
    }
    /// The record's part, no longer held; none when it has none.
    Engine::Ref<Part> Take(const MissionOverlayHeroGui& record) {
        const auto it = std::ranges::find(m_Parts, &record, [](const auto& entry) { return entry.first; });
        if (it == m_Parts.end()) return nullptr;
        auto part = std::move(it->second);
        m_Parts.erase(it);
        return part;
    }
    void Return(Tarnwick::Core::GuiPool& pool, const MissionOverlayHeroGui& record) {
        if (auto part = Take(record)) pool.Return(part.template As<Engine::Component>());
    }

private:
    std::vector<std::pair<const MissionOverlayHeroGui*, Engine::Ref<Part>>> m_Parts;
};

}  // namespace Kelvo
