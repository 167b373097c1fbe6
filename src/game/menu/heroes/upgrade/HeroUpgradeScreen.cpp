/*
 * Draws the hero chosen in the hero manager and moves that choice through the filtered list.
 * Initialize is the single redraw: it reads the hero from the manager and passes it to the child
 * widgets, so code that changes the choice does so first and then calls it. Buttons and swipes
 * meet in ShowNeighbour, while item upgrades redraw directly and inventory or evolution changes
 * wait until the dialogs are idle. Handlers on the screen's own widgets last from FirstInitialize
 * to OnDestroy, whereas the model's events follow ConnectEvents and DisconnectEvents. The waiting
 * tasks that hold a self reference test it after each wait before they touch a member.
 */
#include "game/menu/heroes/upgrade/HeroUpgradeScreenParts.h"

#include <cmath>

#include "engine/render/ScreenTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/scroll/GUIPooledTable.h"
#include "framework/gui/widgets/GUISwipeDetection.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/InsufficientHeroTierDialog.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/items/ItemDetailDialog.h"
#include "game/menu/heroes/level/HeroLevelAndExperienceGui.h"
#include "game/menu/heroes/level/HeroLevelUpOverlayGui.h"
#include "game/menu/heroes/level/NanobotRecordGui.h"
#include "game/menu/heroes/list/HeroSelectScreen.h"
#include "game/menu/heroes/records/HeroTagRecord.h"
#include "game/menu/heroes/skills/HeroSkillUpgradeGui.h"
#include "game/menu/heroes/slots/HeroSlotGui.h"
#include "game/menu/heroes/upgrade/HeroInformationGui.h"
#include "game/menu/heroes/upgrade/HeroLookGui.h"
#include "game/menu/heroes/upgrade/HeroPowerGui.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroItems.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/IItem.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroUpgradeScreen);

void HeroUpgradeScreen::Describe(Engine::Type<HeroUpgradeScreen>& type) {
    type.Name("Kelvo::HeroUpgradeScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_SwipeDetection", &HeroUpgradeScreen::m_SwipeDetection)
        .Field("m_HeroLookGui", &HeroUpgradeScreen::m_HeroLookGui)
        .Field("m_HeroInformationGui", &HeroUpgradeScreen::m_HeroInformationGui)
        .Field("m_HeroPowerGui", &HeroUpgradeScreen::m_HeroPowerGui)
        .Field("m_HeroLevelAndExperienceGui", &HeroUpgradeScreen::m_HeroLevelAndExperienceGui)
        .Field("m_PassiveSkillRectTransform", &HeroUpgradeScreen::m_PassiveSkillRectTransform)
        .Field("m_PassiveSkillGui", &HeroUpgradeScreen::m_PassiveSkillGui)
        .Field("m_SlotsRectTransform", &HeroUpgradeScreen::m_SlotsRectTransform)
        .Field("m_Slots", &HeroUpgradeScreen::m_Slots)
        .Field("m_HeroLockedGui", &HeroUpgradeScreen::m_HeroLockedGui)
        .Field("m_PreviousHeroButton", &HeroUpgradeScreen::m_PreviousHeroButton)
        .Field("m_PreviousHeroInfo", &HeroUpgradeScreen::m_PreviousHeroInfo)
        .Field("closeButtonRectTransform", &HeroUpgradeScreen::closeButtonRectTransform)
        .Field("m_CloseButton", &HeroUpgradeScreen::m_CloseButton)
        .Field("m_NextHeroButton", &HeroUpgradeScreen::m_NextHeroButton)
        .Field("m_NextHeroInfo", &HeroUpgradeScreen::m_NextHeroInfo);
}

// Without a menu the three window references stay empty, which is why OnClose and OpenItem test
// the reference first and then the window it yields.
void HeroUpgradeScreen::Construct(Engine::Ref<HeroManager> heroManager, Engine::Ref<CardInventory> cardInventory,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                  Engine::Optional<Engine::Ref<HeroEvolveManager>> evolveManager) {
    m_HeroManager = std::move(heroManager);
    m_HeroEvolveManager = std::move(evolveManager.value);
    m_CardInventory = std::move(cardInventory);
    if (menu.value) {
        m_HeroSelectScreen = menu.value->Reference<HeroSelectScreen>();
        m_ItemDetailDialog = menu.value->Reference<ItemDetailDialog>();
        m_InsufficientHeroTierDialog = menu.value->Reference<InsufficientHeroTierDialog>();
    }
}

// An index past the end gives an empty reference, so a layout with fewer slots is allowed and
// callers such as weaponItemRectTransform have to test the result.
Engine::Ref<HeroSlotGui> HeroUpgradeScreen::SlotAt(size_t index) const {
    return index < m_Slots.size() ? m_Slots[index] : Engine::Ref<HeroSlotGui>();
}

Engine::Ref<Engine::RectTransform> HeroUpgradeScreen::weaponItemRectTransform() const {
    const auto slot = weaponSlotGui();
    return slot ? slot->rectTransform : Engine::Ref<Engine::RectTransform>();
}

// The handlers added here are not touched by DisconnectEvents; they stay until OnDestroy removes
// them.
void HeroUpgradeScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_HeroInformationGui) m_HeroInformationGui->FirstInitialize();
    if (m_PreviousHeroButton) m_PreviousHeroButton->onClick.Add(this, &HeroUpgradeScreen::OnPrevious);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &HeroUpgradeScreen::OnClose);
    if (m_NextHeroButton) m_NextHeroButton->onClick.Add(this, &HeroUpgradeScreen::OnNext);
    if (m_SwipeDetection) m_SwipeDetection->OnSwipeEnd.Add(this, &HeroUpgradeScreen::OnSwipe);
    if (m_HeroLevelAndExperienceGui) m_HeroLevelAndExperienceGui->FirstInitialize();
    if (m_HeroLockedGui) m_HeroLockedGui->FirstInitialize();
    for (const auto& slot : m_Slots) {
        if (!slot) continue;
        slot->FirstInitialize();
        // The state travels as an int because OpenItem is declared that way in the header, which
        // does not know ItemsGui; OpenItem casts it back.
        slot->openItem = [this](Engine::Ref<IItem> item, ItemsGui::ItemState state) {
            OpenItem(std::move(item), static_cast<int>(state));
        };
    }
}

void HeroUpgradeScreen::Initialize() {
    GUIScreen::Initialize();
    const Engine::Ref<Hero> hero = m_HeroManager->heroToShow();
    // The old hero is taken out in the same step as the new one is stored, for the comparison at
    // the end. With no hero to show, the stored one becomes empty and the widgets keep their last
    // content, so the next real hero counts as a change.
    const Engine::Ref<Hero> previous = std::exchange(m_InitializedHero, hero);
    if (!hero) return;
    const bool locked = hero->isLockedHero();
    // A locked hero gets a different layout: the passive skill sits at y -26 instead of 0, and the
    // slots' upper offset goes from -310 to -384, which is 74 further. The x values are read back
    // and kept.
    if (m_PassiveSkillRectTransform)
        m_PassiveSkillRectTransform->SetAnchoredPosition(
            {m_PassiveSkillRectTransform->anchoredPosition().x, locked ? -26.f : 0.f});
    if (m_SlotsRectTransform)
        m_SlotsRectTransform->SetOffsetMax({m_SlotsRectTransform->offsetMax().x, locked ? -384.f : -310.f});
    if (m_HeroLookGui) m_HeroLookGui->Initialize(hero);
    if (m_HeroLockedGui) m_HeroLockedGui->Initialize(hero);
    if (m_HeroLookGui) m_HeroLookGui->AnimateBreathe();
    if (m_HeroInformationGui) m_HeroInformationGui->Initialize(hero);
    if (m_HeroPowerGui) m_HeroPowerGui->Initialize(hero);
    if (m_HeroLevelAndExperienceGui) m_HeroLevelAndExperienceGui->Initialize(hero);
    if (m_PassiveSkillGui) m_PassiveSkillGui->Initialize(hero);

    const HeroItems& owned = hero->items();
    // The weapon comes first, then whichever of the other two unlocks at the lower tier. Armor at
    // tier 2 and ability at tier 4 give weapon, armor, ability; equal tiers put the ability first,
    // as the comparison is strict.
    const bool armorFirst = hero->armorUnlockTier() < hero->abilityUnlockTier();
    const Engine::Ref<IItem> items[3] = {
        owned.weapon, armorFirst ? Engine::Ref<IItem>(owned.armor) : Engine::Ref<IItem>(owned.ability),
        armorFirst ? Engine::Ref<IItem>(owned.ability) : Engine::Ref<IItem>(owned.armor)};
    // There are three items, so a slot beyond the third is hidden and never given an item; an
    // empty entry in the list is passed over.
    for (size_t i = 0; i < m_Slots.size(); ++i) {
        if (!m_Slots[i]) continue;
        if (i < 3) m_Slots[i]->Initialize(items[i], hero);
        m_Slots[i]->gameObject().SetActive(i < 3);
    }

    // The neighbours wrap the same way as in ShowNeighbour, so the previews match where the
    // buttons lead. With five heroes, index 0 shows 4 as previous and 1 as next, and index 4 shows
    // 3 and 0. Fewer than two heroes leave both previews empty and both buttons off.
    const auto& heroes = m_HeroManager->filteredHeroes();
    const int n = static_cast<int>(heroes.size());
    const int i = m_HeroManager->indexToFilteredHeroes();
    if (m_PreviousHeroButton) m_PreviousHeroButton->SetInteractable(n > 1);
    if (m_NextHeroButton) m_NextHeroButton->SetInteractable(n > 1);
    if (m_PreviousHeroInfo) m_PreviousHeroInfo->Initialize(n < 2 ? Engine::Ref<Hero>() : heroes[i < 1 ? n - 1 : i - 1]);
    if (m_NextHeroInfo) m_NextHeroInfo->Initialize(n < 2 ? Engine::Ref<Hero>() : heroes[i >= n - 1 ? 0 : i + 1]);
    // Reported last, when the widgets already show the new hero, and skipped when the same hero is
    // merely redrawn.
    if (hero != previous) m_HeroManager->GuiChangedHero();
}

// The target is worked out before the wait, and the manager's index moves only after the download
// has succeeded, so a failed download leaves the current hero in place. A locked hero is shown
// without downloading. In a list of one, the index wraps to itself and the same hero is redrawn.
Engine::Task<> HeroUpgradeScreen::ShowNeighbour(bool next) {
    const auto& heroes = m_HeroManager->filteredHeroes();
    const int n = static_cast<int>(heroes.size());
    if (n == 0) co_return;
    const int i = m_HeroManager->indexToFilteredHeroes();
    const int index = next ? (i + 1 >= n ? 0 : i + 1) : (i - 1 < 0 ? n - 1 : i - 1);
    const Engine::Ref<Hero> hero = heroes[static_cast<size_t>(index)];
    if (!hero) co_return;
    if (!hero->isLockedHero()) {
        const bool downloaded = co_await hero->PreDownloadGuiAssets();
        if (!downloaded) co_return;
    }
    // Initialize takes both the hero and the index from the manager, so the index has to be set
    // before it runs.
    m_HeroManager->SetIndexForGui(index);
    Initialize();
}

// A stroke counts only when it is more sideways than upright: (-120, 40) gives 1, (120, 40) gives
// -1, and (50, 50) gives 0, as does a stroke of no length.
int HeroUpgradeScreen::SwipeDirection(Engine::Vector2 stroke) {
    if (std::fabs(stroke.y) >= std::fabs(stroke.x)) return 0;
    return stroke.x < 0 ? 1 : -1;
}

void HeroUpgradeScreen::OnSwipe(Engine::Vector2 stroke) {
    // A swipe made over an open dialog must not change the hero behind it.
    if (!m_GuiModule->visibleDialogs.empty()) return;
    // The buttons' own events, so that a swipe moves even where the buttons are not interactable.
    const int direction = SwipeDirection(stroke);
    if (direction > 0 && m_NextHeroButton) m_NextHeroButton->onClick.Raise();
    if (direction < 0 && m_PreviousHeroButton) m_PreviousHeroButton->onClick.Raise();
}

// The hero is read from the manager at the time of closing, so the list opens at the one reached
// by paging, not the one the screen was opened with.
void HeroUpgradeScreen::OnClose() {
    auto list = m_HeroSelectScreen ? m_HeroSelectScreen->Value() : Engine::Ref<HeroSelectScreen>();
    if (list) list->ShowScreenScrolledTo(m_HeroManager->heroToShow());
}

// Going back ends in the same place as the close button, after the base class has done its part.
void HeroUpgradeScreen::OnBack() {
    GUIScreen::OnBack();
    OnClose();
}

Engine::Task<> HeroUpgradeScreen::RedrawAfterDialogs() {
    // Set before the first wait, so that inventory changes arriving meanwhile do not queue further
    // redraws.
    m_InitializeInQueue = true;
    auto self = Engine::Ref<HeroUpgradeScreen>(this);
    // At least one frame passes before the dialogs are looked at, so one opened later in the
    // calling frame is still waited for.
    co_await Engine::Wait::NextFrame();
    while (self && !m_GuiModule->isDialogInIdleState()) co_await Engine::Wait::NextFrame();
    if (!self) co_return;
    // Cleared before the redraw, so a change raised during Initialize can queue a new one.
    m_InitializeInQueue = false;
    Initialize();
}

// An inactive screen is handed to the module to be shown; one already active waits a frame and
// redraws itself.
Engine::Task<> HeroUpgradeScreen::ShowOrInitialize() {
    if (!gameObject().activeSelf()) {
        m_GuiModule->ShowScreen(Engine::Ref<HeroUpgradeScreen>(this));
        co_return;
    }
    auto self = Engine::Ref<HeroUpgradeScreen>(this);
    co_await Engine::Wait::NextFrame();
    if (self) Initialize();
}

void HeroUpgradeScreen::StartLevelUpButtonAnimation() {
    if (m_HeroLevelAndExperienceGui) m_HeroLevelAndExperienceGui->StartLevelUpButtonAnimation();
}

void HeroUpgradeScreen::TutorialDisableSwipe() {
    if (m_SwipeDetection) m_SwipeDetection->SetEnabled(false);
}

// The picture is read at the end of the frame, and a failed reading keeps the earlier one.
Engine::Task<> HeroUpgradeScreen::TakeSnapshot() {
    auto self = Engine::Ref<HeroUpgradeScreen>(this);
    co_await Engine::Wait::EndOfFrame();
    if (!self) co_return;
    // Each reading is a texture of the window's size at that moment, so a grown window never overruns an old one.
    if (auto picture = Engine::ScreenTexture::Read()) m_ScreenShot = std::move(picture);
}

void HeroUpgradeScreen::OpenItem(Engine::Ref<IItem> item, int state) {
    // This only starts the reading; screenShot() returns the older picture until the frame has
    // ended.
    CreateScreenShot();
    // Neither dialog is handed the item, so the selection has to be in the manager before one
    // opens.
    m_HeroManager->SetSelectedItem(std::move(item));
    if (static_cast<ItemsGui::ItemState>(state) == ItemsGui::ItemState::Locked) {
        if (auto locked = m_InsufficientHeroTierDialog ? m_InsufficientHeroTierDialog->Value()
                                                       : Engine::Ref<InsufficientHeroTierDialog>())
            locked->Open();
        // Returns even when the tier dialog is not available, so a locked item never opens the
        // detail dialog.
        return;
    }
    auto dialog = m_ItemDetailDialog ? m_ItemDetailDialog->Value() : Engine::Ref<ItemDetailDialog>();
    if (dialog) m_GuiModule->ShowDialog(dialog);
}

// Three card changes during one open dialog lead to one redraw, because the first sets the flag
// and the other two stop here.
void HeroUpgradeScreen::OnInventoryChanged() {
    if (!m_InitializeInQueue) UpdateGuiAfterDialogShowsUp();
}

void HeroUpgradeScreen::OnItemUpgraded(const Engine::Ref<HeroUpgradeItemEvent>&) { Initialize(); }

void HeroUpgradeScreen::ConnectEvents() {
    GUIScreen::ConnectEvents();
    // The data object itself is remembered, so DisconnectEvents removes the handler from the
    // object it was added to even if the inventory has since been given another.
    m_SubscribedCards = m_CardInventory ? m_CardInventory->data() : Engine::Ref<CardsData>();
    if (m_SubscribedCards) m_SubscribedCards->InventoryChanged.Add(this, &HeroUpgradeScreen::OnInventoryChanged);
    if (m_HeroEvolveManager)
        m_HeroEvolveManager->HeroEvolved.Add(this, &HeroUpgradeScreen::UpdateGuiAfterDialogShowsUp);
    // This subscription is held by the bag, so DisconnectEvents has no matching removal of its own
    // for it.
    disposables().Add(m_EventAggregator->Subscribe<HeroUpgradeItemEvent>(this, &HeroUpgradeScreen::OnItemUpgraded));
}

void HeroUpgradeScreen::DisconnectEvents() {
    GUIScreen::DisconnectEvents();
    if (m_SubscribedCards) m_SubscribedCards->InventoryChanged.Remove(this, &HeroUpgradeScreen::OnInventoryChanged);
    m_SubscribedCards = {};
    if (m_HeroEvolveManager)
        m_HeroEvolveManager->HeroEvolved.Remove(this, &HeroUpgradeScreen::UpdateGuiAfterDialogShowsUp);
}

void HeroUpgradeScreen::OnDisable() {
    GUIScreen::OnDisable();
    if (m_HeroLookGui) m_HeroLookGui->BeforeHide();
    if (m_HeroLevelAndExperienceGui) m_HeroLevelAndExperienceGui->BeforeHide();
    if (m_HeroLockedGui) m_HeroLockedGui->BeforeHide();
    if (m_PassiveSkillGui) m_PassiveSkillGui->BeforeHide();
}

// Undoes the button and swipe handlers of FirstInitialize and lets go of the last picture.
void HeroUpgradeScreen::OnDestroy() {
    GUIScreen::OnDestroy();
    for (const auto& button : {m_PreviousHeroButton, m_CloseButton, m_NextHeroButton})
        if (button) button->onClick.RemoveAll(this);
    if (m_SwipeDetection) m_SwipeDetection->OnSwipeEnd.RemoveAll(this);
    m_ScreenShot = {};
}

}  // namespace Kelvo
