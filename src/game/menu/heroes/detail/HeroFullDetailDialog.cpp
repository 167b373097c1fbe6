/*
 * Shows a hero's full card in a dialog and leads on to the upgrade screen. The hero and the choice
 * of showing the button come from DialogCache, so both must be set there before the dialog is
 * shown. Initialize sizes the dialog, then hands the hero to the child widgets, which are given
 * their one-time setup, where they need it, in FirstInitialize and are told to wind down in
 * OnDisable. The button starts GoToUpgradeScreen, a coroutine that selects the hero in HeroManager
 * before it opens the screen or initialises it again.
 */
#include "game/menu/heroes/detail/HeroFullDetailDialog.h"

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
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/scroll/GUIPooledTable.h"
#include "framework/gui/widgets/GUISwipeDetection.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/items/ItemDetailDialog.h"
#include "game/menu/heroes/level/HeroLevelAndExperienceGui.h"
#include "game/menu/heroes/level/HeroLevelUpOverlayGui.h"
#include "game/menu/heroes/level/NanobotRecordGui.h"
#include "game/menu/heroes/list/HeroSelectScreen.h"
#include "game/menu/heroes/records/HeroStarRecord.h"
#include "game/menu/heroes/records/HeroTagRecord.h"
#include "game/menu/heroes/skills/HeroSkillUpgradeGui.h"
#include "game/menu/heroes/slots/HeroSlotGui.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/heroes/upgrade/HeroInformationGui.h"
#include "game/menu/heroes/upgrade/HeroLookGui.h"
#include "game/menu/heroes/upgrade/HeroPowerGui.h"
#include "game/menu/heroes/upgrade/HeroUpgradeScreenParts.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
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

KELVO_REGISTER(HeroFullDetailDialog);

void HeroFullDetailDialog::Describe(Engine::Type<HeroFullDetailDialog>& type) {
    type.Name("Kelvo::HeroFullDetailDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_DialogRectTransform", &HeroFullDetailDialog::m_DialogRectTransform)
        .Field("m_MiddleRectTransform", &HeroFullDetailDialog::m_MiddleRectTransform)
        .Field("m_HeroLookGui", &HeroFullDetailDialog::m_HeroLookGui)
        .Field("m_HeroLockedGui", &HeroFullDetailDialog::m_HeroLockedGui)
        .Field("m_HeroInformationGui", &HeroFullDetailDialog::m_HeroInformationGui)
        .Field("m_HeroPowerGui", &HeroFullDetailDialog::m_HeroPowerGui)
        .Field("m_PassiveSkillGui", &HeroFullDetailDialog::m_PassiveSkillGui)
        .Field("m_Slots", &HeroFullDetailDialog::m_Slots)
        .Field("m_FullDetailsButton", &HeroFullDetailDialog::m_FullDetailsButton)
        .Field("m_CloseButton", &HeroFullDetailDialog::m_CloseButton);
}

// The shortcut manager and the menu may be absent. Without the menu m_HeroUpgradeScreen stays
// null, and the way to the upgrade screen ends early.
void HeroFullDetailDialog::Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<HeroManager> heroManager,
                                     Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_ShortcutLocationManager = std::move(shortcutLocationManager.value);
    m_DialogCache = std::move(dialogCache);
    m_HeroManager = std::move(heroManager);
    if (menu.value) m_HeroUpgradeScreen = menu.value->Reference<HeroUpgradeScreen>();
}

// Returns three entries with the weapon first, then armor and ability by the lower unlock tier.
// Armor at tier 2 and ability at tier 3 give weapon, armor, ability. On equal tiers the comparison
// is false and the ability comes before the armor.
std::vector<Engine::Ref<IItem>> HeroFullDetailDialog::SlotItems(const Hero& hero) {
    const HeroItems& items = hero.items();
    const Engine::Ref<IItem> armor(items.armor), ability(items.ability);
    const bool armorFirst = hero.armorUnlockTier() < hero.abilityUnlockTier();
    return {Engine::Ref<IItem>(items.weapon), armorFirst ? armor : ability, armorFirst ? ability : armor};
}

void HeroFullDetailDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_FullDetailsButton) m_FullDetailsButton->onClick.Add(this, &HeroFullDetailDialog::OnGoToClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &HeroFullDetailDialog::OnClose);
    if (m_HeroLockedGui) m_HeroLockedGui->FirstInitialize();
    // The slots are set up here once, before Initialize gives them items. Entries of m_Slots may
    // be null and are skipped.
    for (const auto& slot : m_Slots)
        if (slot) slot->FirstInitialize();
}

void HeroFullDetailDialog::Initialize() {
    GUIDialog::Initialize();
    const Engine::Ref<Hero> hero = m_DialogCache->fullDetailHero();
    // With no hero in the cache the widgets keep what they showed before.
    if (!hero) return;
    const bool locked = hero->isLockedHero();
    const bool withButton = m_DialogCache->fullDetailHeroButton();
    if (m_DialogRectTransform) {
        // The base height depends on whether the hero is locked, and the button's height is taken
        // off when the button is not shown. The width is kept.
        const float height = (locked ? kLockedHeight : kOwnedHeight) - (withButton ? 0 : kButtonHeight);
        m_DialogRectTransform->SetSizeDelta({m_DialogRectTransform->sizeDelta().x, height});
    }
    if (m_MiddleRectTransform) {
        const Engine::Vector2 offset = m_MiddleRectTransform->offsetMax();
        // Moves just the top edge of the middle part, to suit the locked or owned layout; the
        // right edge keeps its offset.
        m_MiddleRectTransform->SetOffsetMax({offset.x, locked ? kLockedTop : kOwnedTop});
    }
    if (m_HeroLookGui) m_HeroLookGui->Initialize(hero);
    if (m_HeroInformationGui) m_HeroInformationGui->Initialize(hero);
    if (m_HeroPowerGui) m_HeroPowerGui->Initialize(hero);
    if (m_PassiveSkillGui) m_PassiveSkillGui->Initialize(hero);
    const auto items = SlotItems(*hero);
    // Slots and items are matched by position. SlotItems returns three entries, so a fourth slot
    // would be switched off, and with two slots the third item would not appear.
    for (size_t i = 0; i < m_Slots.size(); ++i) {
        if (!m_Slots[i]) continue;
        m_Slots[i]->gameObject().SetActive(i < items.size());
        if (i < items.size()) m_Slots[i]->Initialize(items[i], hero);
    }
    if (m_HeroLockedGui) m_HeroLockedGui->Initialize(hero);
    if (m_FullDetailsButton) m_FullDetailsButton->gameObject().SetActive(withButton);
}

// The hero is read at the click and passed by value, so the coroutine goes on with that hero even
// if the cache changes while it waits.
void HeroFullDetailDialog::OnGoToClicked() { GoToUpgradeScreen(m_DialogCache->fullDetailHero()).Forget(); }

Engine::Task<> HeroFullDetailDialog::GoToUpgradeScreen(Engine::Ref<Hero> hero) {
    if (!hero) co_return;
    // An owned hero's assets are fetched before anything is changed, so a failed download leaves
    // the selection and the open dialogs as they were. A locked hero skips the download.
    if (!hero->isLockedHero() && !co_await hero->PreDownloadGuiAssets()) co_return;
    if (m_ShortcutLocationManager) m_ShortcutLocationManager->SetSearchingForNothing();
    // The list is sorted again before the index is set, because sorting afterwards could move the
    // hero away from the chosen index.
    m_HeroManager->ResortFilteredHeroes();
    m_HeroManager->SetIndexForGui(hero);
    m_DialogCache->HideAllUnImportantDialogues();
    // The screen may have to be awaited. Without a menu reference the result is null and the
    // coroutine ends at the next test.
    const auto screen =
        m_HeroUpgradeScreen ? co_await m_HeroUpgradeScreen->GetValueAsync() : Engine::Ref<HeroUpgradeScreen>();
    if (!screen) co_return;
    // If the upgrade screen is already the current one, it is initialised again to take up the
    // newly selected hero; otherwise it is shown. The raw pointers are compared because the two
    // references have different types.
    if (m_GuiModule->currentScreen().get() == screen.get())
        screen->ReInitialize();
    else
        m_GuiModule->ShowScreen(screen);
}

void HeroFullDetailDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

// Tells the four widgets that have a BeforeHide about the hiding, after the base class has done
// its part. Each of them may be unset.
void HeroFullDetailDialog::OnDisable() {
    GUIDialog::OnDisable();
    if (m_HeroLookGui) m_HeroLookGui->BeforeHide();
    if (m_HeroPowerGui) m_HeroPowerGui->BeforeHide();
    if (m_HeroLockedGui) m_HeroLockedGui->BeforeHide();
    if (m_PassiveSkillGui) m_PassiveSkillGui->BeforeHide();
}

// Takes back the click handlers added in FirstInitialize before the base class is torn down.
void HeroFullDetailDialog::OnDestroy() {
    if (m_FullDetailsButton) m_FullDetailsButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
