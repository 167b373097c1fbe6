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
    /// Gives every pip back to the pool.
    void Release() { Resize(0); }

private:
    void Resize(size_t count);

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Engine::GameObject> m_Grid;
    Engine::Ref<Engine::GameObject> m_Unlimited;
    std::vector<Engine::Ref<MultiplayerDogTagGui>> m_Pips;
};

/// A hero's dog tags on a card of the versus hero selection: its pips, or the unlimited mark, and the tired mark
/// across the card once no tag is left; a locked hero shows none of them.
class MultiplayerOverlayDogTags : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiplayerOverlayDogTags>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool);
    void Initialize(const Hero* hero);
    /// Gives the pips back to the pool, before the row goes back itself.
    void Release() { m_Row.Release(); }
    const MultiplayerDogTagRow& row() const { return m_Row; }
    bool isTired() const;

private:
    Engine::Ref<Engine::GameObject> m_Grid;
    Engine::Ref<Engine::GameObject> m_UnlimitedDogTags;
    Engine::Ref<Engine::GameObject> m_HeroTiredPart;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    MultiplayerDogTagRow m_Row;
};

}  // namespace Kelvo::PVP
