#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Kelvo {

class Hero;

/// A hero's picture on a player card of the versus search, glowing in the colour of the hero's element. The search
/// outlives the menu's scene, so the pictures are the heroes' card pictures, which need no loading.
class MultiplayerHeroPart : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiplayerHeroPart>& type);
    /// No hero shows the outline of one.
    void InitializeHero(const Engine::Ref<Hero>& hero);

private:
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::Image> m_HeroImage;
    std::string m_EmptyTint = "3FFFFC";
};

}  // namespace Kelvo
