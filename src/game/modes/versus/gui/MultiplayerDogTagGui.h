#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class Transform;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
}

namespace Kelvo {
class Hero;
}

namespace Kelvo::PVP {

/// One dog-tag pip of a versus hero: filled while the tag is left, empty once spent.
class MultiplayerDogTagGui : public Engine::Component {
public:
    static constexpr const char* kFilledSprite = "kelvo-menu-multiplayer-dogtag-small";
    static constexpr const char* kEmptySprite = "kelvo-menu-multiplayer-dogtag-empty";

    static void Describe(Engine::Type<MultiplayerDogTagGui>& type);
    void Initialize(bool activeDogTag);
    bool isFilled() const;

private:
    Engine::Ref<Engine::Image> m_DogTag;
};

/// A hero's row of dog-tag pips, rented from the menu's pool under its grid: one pip a tag the hero may hold,
/// filled for the tags left; the unlimited mark instead for a hero whose tags never run out; nothing for no hero.
class MultiplayerDogTagRow {
public:
    void Bind(Engine::Ref<Tarnwick::Core::GuiPool> pool, Engine::Ref<Engine::GameObject> grid,
              Engine::Ref<Engine::GameObject> unlimited);
    void Show(const Hero* hero);
    const std::vector<Engine::Ref<MultiplayerDogTagGui>>& pips() const { return m_Pips; }

private:
    void Resize(size_t count);

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Engine::GameObject> m_Grid;
    Engine::Ref<Engine::GameObject> m_Unlimited;
    std::vector<Engine::Ref<MultiplayerDogTagGui>> m_Pips;
};

}  // namespace Kelvo::PVP
