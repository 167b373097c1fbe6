#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Kelvo {

class Hero;

/// One star of a hero's star row: lit for each tier reached, gray or hidden beyond, and ascended (bigger, with a
/// glow behind) for each ascension level.
class HeroStarRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroStarRecord>& type) {
        type.Name("Kelvo::HeroStarRecord")
            .Base<Engine::Component>()
            .Field("m_StarImage", &HeroStarRecord::m_StarImage)
            .Field("m_EffectImage", &HeroStarRecord::m_EffectImage)
            .Field("m_Number", &HeroStarRecord::m_Number)
            .Field("m_TierSize", &HeroStarRecord::m_TierSize)
            .Field("m_AscendSize", &HeroStarRecord::m_AscendSize);
    }
    static constexpr const char* kStar = "kelvo-menu-survivor-star";
    static constexpr const char* kStarGray = "kelvo-menu-survivor-star-gray";
    static constexpr const char* kStarAscend = "kelvo-menu-survivor-star-ascend";

    void InitializeStar(const Hero& hero, bool showEmptyStars);
    /// The same for a tier and an ascension level given directly.
    void InitializeStar(int32_t tier, int32_t ascensionLevel, bool showEmptyStars);

    int32_t number() const { return m_Number; }
    void SetNumber(int32_t number) { m_Number = number; }

private:
    Engine::Ref<Engine::Image> m_StarImage;
    Engine::Ref<Engine::Image> m_EffectImage;
    /// The star's place in the row, from 1.
    int32_t m_Number = 1;
    Engine::Vector2 m_TierSize{32, 29};
    Engine::Vector2 m_AscendSize{42, 37};
};

}  // namespace Kelvo
