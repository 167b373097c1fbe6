#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/ResourceIndex.h"

namespace Kelvo {

/// How a rank band of a leaderboard looks: the leaderboard row's border, gradient and position background, and the
/// rank records' icon and border (sprites of the menu atlas; an empty name shows none).
class RankVisualDefinition : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<RankVisualDefinition>& type) {
        using V = RankVisualDefinition;
        type.Name("Kelvo::RankVisualDefinition")
            .Base<Engine::DataAsset>()
            .Field("borderSpriteName", &V::borderSpriteName)
            .Field("hasGradient", &V::hasGradient)
            .Field("positionBackgroundSpriteName", &V::positionBackgroundSpriteName)
            .Field("rankIconSpriteName", &V::rankIconSpriteName)
            .Field("rankBorderSpriteName", &V::rankBorderSpriteName);
    }

    std::string borderSpriteName;
    bool hasGradient = false;
    std::string positionBackgroundSpriteName;
    std::string rankIconSpriteName;
    std::string rankBorderSpriteName;
};

/// The rank looks of one board kind `T`, presets in `T::kFolder` named to sort in rank order, the best band first.
template <class T>
class RankVisualDefinitionOf : public RankVisualDefinition {
public:
    /// Every preset, in rank order; loaded once.
    static const std::vector<Engine::Ref<T>>& All() {
        static const std::vector<Engine::Ref<T>> presets = [] {
            std::vector<Engine::Ref<T>> loaded;
            // The index sorts by file name, which is the presets' rank order.
            for (const std::string& path : Engine::ResourceIndex::List(T::kFolder))
                if (auto preset = Engine::DefinitionAssets::Load<T>(path)) loaded.push_back(std::move(preset));
            return loaded;
        }();
        return presets;
    }
    /// The look of the band at `index`: the last preset's beyond them; none without presets.
    static Engine::Ref<T> ForBand(size_t index) {
        const auto& presets = All();
        if (presets.empty()) return {};
        return presets[std::min(index, presets.size() - 1)];
    }
};

}  // namespace Kelvo
