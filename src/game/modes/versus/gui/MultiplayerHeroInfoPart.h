#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class Hero;

/// One star of a hero's row on the versus search: gold up to the hero's tier, gray above it, and the larger
/// ascended star, with its glow, up to the hero's ascension.
class MultiplayerHeroStarRecord : public Engine::Component {
public:
    static constexpr const char* kStarSprite = "kelvo-menu-system-multiplayer-star";
    static constexpr const char* kAscendSprite = "kelvo-menu-system-multiplayer-star-ascend";
    static constexpr const char* kGraySprite = "kelvo-menu-system-multiplayer-star-gray";

    static void Describe(Engine::Type<MultiplayerHeroStarRecord>& type);
    void InitializeStar(int32_t tier, int32_t ascension);

private:
    Engine::Ref<Engine::Image> m_StarImage;
    Engine::Ref<Engine::Image> m_EffectImage;
    /// The star's place in its row, from 1.
    int32_t m_Number = 1;
    Engine::Vector2 m_TierSize{20, 18};
    Engine::Vector2 m_AscendSize{26, 23};
};

/// A hero's line under its picture on a player card of the versus search: its class, its name and its stars.
class MultiplayerHeroInfoPart : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiplayerHeroInfoPart>& type);
    void InitializeHero(const Engine::Ref<Hero>& hero, int32_t tier, int32_t ascensionLevel);

private:
    Engine::Ref<Engine::Image> m_HeroClassImage;
    Engine::Ref<Engine::Text> m_HeroName;
    std::vector<Engine::Ref<MultiplayerHeroStarRecord>> m_Stars;
};

}  // namespace Kelvo
