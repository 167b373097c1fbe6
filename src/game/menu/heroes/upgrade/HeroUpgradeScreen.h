#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/tasks/Task.h"
#include "framework/gui/windows/GUIScreen.h"

namespace Engine {
class Button;
class RectTransform;
class Texture;
}  // namespace Engine
namespace Tarnwick::Core {
class GUISwipeDetection;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CardInventory;
class CardsData;
class Hero;
class HeroEvolveManager;
class HeroInfoGui;
class HeroInformationGui;
class HeroLevelAndExperienceGui;
class HeroLockedGui;
class HeroLookGui;
class HeroManager;
class HeroPowerGui;
class HeroSelectScreen;
class HeroSkillUpgradeGui;
class HeroSlotGui;
class HeroUpgradeItemEvent;
class IItem;
class InsufficientHeroTierDialog;
class ItemDetailDialog;

/// One hero of the roster with everything that makes it stronger: picture and power, information or the unlock
/// panel, level with the nanobot level-up, passive skill and three item slots. Buttons and sideways swipes move
/// through the hero list as it was last filtered, wrapping at both ends; closing returns to the list at the hero.
class HeroUpgradeScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<HeroUpgradeScreen>& type);
    void Construct(Engine::Ref<HeroManager> heroManager, Engine::Ref<CardInventory> cardInventory,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<HeroEvolveManager>> evolveManager);

    const Engine::Ref<Engine::Texture>& screenShot() const { return m_ScreenShot; }
    Engine::Ref<HeroSlotGui> weaponSlotGui() const { return SlotAt(0); }
    Engine::Ref<HeroSlotGui> abilitySlotGui() const { return SlotAt(1); }
    Engine::Ref<HeroSlotGui> armorSlotGui() const { return SlotAt(2); }
    Engine::Ref<Engine::RectTransform> weaponItemRectTransform() const;
    Engine::Ref<Engine::RectTransform> closeButtonRectTransform;

    void UpdateGuiAfterDialogShowsUp() { RedrawAfterDialogs().Forget(); }
    void ShowScreenOrInitializeAfterFrame() { ShowOrInitialize().Forget(); }
    void StartLevelUpButtonAnimation();
    void CreateScreenShot() { TakeSnapshot().Forget(); }
    void TutorialDisableSwipe();
    /// Moves to the next or the previous hero of the list, wrapping; waits for the hero's pictures first.
    Engine::Task<> ShowNeighbour(bool next);
    /// Where a swipe goes: +1 next, -1 previous, 0 none.
    static int SwipeDirection(Engine::Vector2 stroke);

    const Engine::Ref<Hero>& initializedHero() const { return m_InitializedHero; }
    Engine::Task<> TakeSnapshot();

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

private:
    Engine::Ref<HeroSlotGui> SlotAt(size_t index) const;
    Engine::Task<> RedrawAfterDialogs();
    Engine::Task<> ShowOrInitialize();
    void OnPrevious() { ShowNeighbour(false).Forget(); }
    void OnNext() { ShowNeighbour(true).Forget(); }
    void OnClose();
    void OnSwipe(Engine::Vector2 stroke);
    void OnInventoryChanged();
    void OnItemUpgraded(const Engine::Ref<HeroUpgradeItemEvent>& event);
    void OpenItem(Engine::Ref<IItem> item, int state);

    Engine::Ref<Tarnwick::Core::GUISwipeDetection> m_SwipeDetection;
    Engine::Ref<HeroLookGui> m_HeroLookGui;
    Engine::Ref<HeroInformationGui> m_HeroInformationGui;
    Engine::Ref<HeroPowerGui> m_HeroPowerGui;
    Engine::Ref<HeroLevelAndExperienceGui> m_HeroLevelAndExperienceGui;
    Engine::Ref<Engine::RectTransform> m_PassiveSkillRectTransform;
    Engine::Ref<HeroSkillUpgradeGui> m_PassiveSkillGui;
    Engine::Ref<Engine::RectTransform> m_SlotsRectTransform;
    std::vector<Engine::Ref<HeroSlotGui>> m_Slots;
    Engine::Ref<HeroLockedGui> m_HeroLockedGui;
    Engine::Ref<Engine::Button> m_PreviousHeroButton;
    Engine::Ref<HeroInfoGui> m_PreviousHeroInfo;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_NextHeroButton;
    Engine::Ref<HeroInfoGui> m_NextHeroInfo;

    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<HeroEvolveManager> m_HeroEvolveManager;
    Engine::Ref<CardInventory> m_CardInventory;
    Engine::Ref<CardsData> m_SubscribedCards;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroSelectScreen>> m_HeroSelectScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<ItemDetailDialog>> m_ItemDetailDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<InsufficientHeroTierDialog>> m_InsufficientHeroTierDialog;
    Engine::Ref<Hero> m_InitializedHero;
    bool m_InitializeInQueue = false;
    Engine::Ref<Engine::Texture> m_ScreenShot;
};

}  // namespace Kelvo
