#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/sound/SoundsManager.h"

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

/// One dog-tag pip of a versus hero: filled while the tag is left, empty once spent. Spending one shows: the pip
/// empties with a clink while a filled copy over it fades away.
class MultiplayerDogTagGui : public Engine::Component {
public:
    static constexpr const char* kFilledSprite = "kelvo-menu-multiplayer-dogtag-small";
    static constexpr const char* kEmptySprite = "kelvo-menu-multiplayer-dogtag-empty";

    static void Describe(Engine::Type<MultiplayerDogTagGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager);
    /// Stops a spending under way and shows the pip filled or empty.
    void Initialize(bool activeDogTag);
    void StopAnimations();
    /// After `delay` seconds the pip empties and its filled copy fades over ten times `dur`.
    void Animate(float delay, float dur);
    bool isFilled() const;

private:
    void OnDisable() override { StopAnimations(); }
    void Spend(float dur);

    Engine::Ref<Engine::Image> m_DogTag;
    Engine::Ref<Engine::Image> m_AnimationDogTag;
    Tarnwick::Core::SoundsManager::Sound m_DogTagUsedSound;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    std::vector<Engine::Tween> m_TweenList;
};

/// A hero's row of dog-tag pips, rented from the menu's pool under its grid: one pip a tag the hero may hold,
/// filled for the tags left; the unlimited mark instead for a hero whose tags never run out; nothing for no hero.
class MultiplayerDogTagRow {
public:
    void Bind(Engine::Ref<Tarnwick::Core::GuiPool> pool, Engine::Ref<Engine::GameObject> grid,
              Engine::Ref<Engine::GameObject> unlimited);
    void InitializeDogTags(const Hero* hero);
    /// The tag spent last, the first empty one, is shown filled and spent again after `delay` seconds.
    void AnimateLastSpent(float delay);
    const std::vector<Engine::Ref<MultiplayerDogTagGui>>& pips() const { return m_Pips; }
    /// Gives every pip back to the pool.
    void Release() { CreateOrUpdateDogTagsRecords(0); }

private:
    void CreateOrUpdateDogTagsRecords(size_t count);
    void FitGrid();

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Engine::GameObject> m_Grid;
    Engine::Ref<Engine::GameObject> m_Unlimited;
    std::vector<Engine::Ref<MultiplayerDogTagGui>> m_Pips;
    int32_t m_ShownLeft = 0;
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
    void AnimateLastSpent(float delay) { m_Row.AnimateLastSpent(delay); }
    bool isTired() const;

private:
    Engine::Ref<Engine::GameObject> m_Grid;
    Engine::Ref<Engine::GameObject> m_UnlimitedDogTags;
    Engine::Ref<Engine::GameObject> m_HeroTiredPart;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    MultiplayerDogTagRow m_Row;
};

}  // namespace Kelvo::PVP
