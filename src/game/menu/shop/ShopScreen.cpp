/*
 * Runs the tabbed shop screen: which tab it opens on, its title, its locks and its badges. Callers
 * enter through ShowScreen, ShowOnTab or ShowDealsShop, which publish the access and then hand
 * over to the GUI module, or refresh in place when the shop is already in front. Initialize brings
 * locks, title and badges up to date, and notification events refresh the badges while connected.
 * Tab data sits in parallel lists that share the tab index, so their order has to agree.
 */
#include "game/menu/shop/ShopScreen.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/aliengifts/AlienGiftGuiNotification.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/badges/LaterGuiNotifications.h"
#include "game/menu/hub/managers/LockedGuiManager.h"
#include "game/menu/shop/ShopTopButton.h"
#include "game/menu/shop/crates/CratesTabGui.h"
#include "game/menu/shop/deals/DealsTabGui.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/menu/tasks/TasksScreen.h"

namespace Kelvo {

KELVO_REGISTER(ShopScreen);

void ShopScreen::Describe(Engine::Type<ShopScreen>& type) {
    type.Name("Kelvo::ShopScreen")
        .Base<Tarnwick::Core::GUIScreenWithTabs>()
        .Field("m_GoldNotification", &ShopScreen::m_GoldNotification)
        .Field("m_BucksNotification", &ShopScreen::m_BucksNotification)
        .Field("m_CratesNotification", &ShopScreen::m_CratesNotification)
        .Field("m_DealsNotification", &ShopScreen::m_DealsNotification)
        .Field("m_OffersNotification", &ShopScreen::m_OffersNotification)
        .Field("m_StoresNotification", &ShopScreen::m_StoresNotification)
        .Field("m_TopButtons", &ShopScreen::m_TopButtons)
        .Field("m_Title", &ShopScreen::m_Title);
    DescribeTabs(type);
}

void ShopScreen::Construct(Engine::Ref<GuiNotificationManager> guiNotification,
                           Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                           Engine::Optional<Engine::Ref<LockedGuiManager>> lockedGuiManager,
                           Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    // Only the notification manager is required. The shortcut and lock managers are tested before
    // use, and m_Menu is passed on as a pointer that may be null.
    m_GuiNotification = std::move(guiNotification);
    m_ShortcutLocationManager = std::move(shortcutLocationManager.value);
    m_LockedGuiManager = std::move(lockedGuiManager.value);
    m_Menu = std::move(menu.value);
}

// The position in the list is the tab index, the same order as in TitleTextId, BadgeKinds, the
// lock list and the badge images. Adding or moving a tab means changing them all.
const std::string& ShopScreen::AnalyticTabId(int index) {
    static const std::array<std::string, kTabCount> ids{"GoldShop", "Exchange", "CrateShop",
                                                        "Deals",    "Offers",   "Stores"};
    // Static because the result is returned by reference; an index out of range gets this empty
    // string.
    static const std::string none;
    return index >= 0 && index < kTabCount ? ids[static_cast<size_t>(index)] : none;
}

// An empty id, whether from the list or from an index out of range, makes SetTitle show an empty
// title.
const std::string& ShopScreen::TitleTextId(int index) {
    // The deals tab carries its own headings.
    static const std::array<std::string, kTabCount> ids{"ID_GoldShop",      "ID_Exchange", "ID_CrateShop", "",
                                                        "ID_SpecialOffers", "ID_Stores"};
    static const std::string none;
    return index >= 0 && index < kTabCount ? ids[static_cast<size_t>(index)] : none;
}

// One list per tab, since a tab's badge may stand for several kinds, as for the offers.
// UpdateNotifications compares exact types, so a class derived from a listed one has to be listed
// itself.
const std::vector<std::vector<const std::type_info*>>& ShopScreen::BadgeKinds() {
    static const std::vector<std::vector<const std::type_info*>> kinds{
        {&typeid(GoldStoreGuiNotification)},
        {&typeid(ExchangeGuiNotification)},
        {&typeid(CratesGuiNotification)},
        {&typeid(DealsGuiNotification)},
        {&typeid(OffersGuiNotification), &typeid(AlienGiftGuiNotification), &typeid(GrowthFundGuiNotification)},
        {&typeid(StoreGuiNotification)},
    };
    return kinds;
}

// Takes the first badged tab in priority order, not in tab order: with badges on Gold and Offers
// it returns Offers. A badge on the current tab gives it no precedence, and the current tab is
// kept only when no badge is set.
int ShopScreen::TabFromBadges(const Badges& badges, int current) {
    static constexpr Tab kPriority[] = {Crates, Offers, Gold, Deals, Exchange, Stores};
    for (Tab tab : kPriority)
        if (badges[static_cast<size_t>(tab)]) return tab;
    return current;
}

ShopScreen::Badges ShopScreen::CurrentBadges() const {
    Badges badges{};
    // A locked tab ignores taps, so it neither shows a badge nor is opened for one.
    for (size_t i = 0; i < badges.size(); ++i)
        badges[i] = !IsLocked(static_cast<int>(i)) && m_GuiNotification->HasNotificationList(BadgeKinds()[i]);
    return badges;
}

void ShopScreen::ShowOnTab(int index, ShopAccessFrom accessedFrom) {
    // Also on an open shop: the tab shown before is switched off at once and the new one shown by the re-show.
    SetTabIndex(index);
    // Badge checking is off, or a badge could replace the tab the caller asked for.
    ShowScreen(accessedFrom, false);
}

// Null when the tab list is too short to reach the crates tab; the two tutorial methods below test
// for that.
Engine::Ref<CratesTabGui> ShopScreen::crateTab() const {
    return m_Tabs.size() > Crates ? m_Tabs[Crates].As<CratesTabGui>() : nullptr;
}

void ShopScreen::TutorialDisableCrateTabScroll() {
    if (const auto crates = crateTab()) crates->TutorialDisableScroll();
}

Engine::Ref<Engine::RectTransform> ShopScreen::tutorialHeroCrateOpenButton() const {
    const auto crates = crateTab();
    return crates ? crates->tutorialFreeOpenButton() : nullptr;
}

// The inner deals tab is picked before the screen is shown. If the deals tab is missing, the shop
// is still opened on that index.
void ShopScreen::ShowDealsShop(int dealsShopIndex, ShopAccessFrom accessedFrom) {
    if (const auto deals = m_Tabs.size() > Deals ? m_Tabs[Deals].As<DealsTabGui>() : nullptr)
        deals->SetTab(dealsShopIndex);
    ShowOnTab(Deals, accessedFrom);
}

void ShopScreen::ShowScreen(ShopAccessFrom accessedFrom, bool checkNotifications) {
    Publish(accessedFrom, currentIndex());
    const auto current = m_GuiModule->currentScreen();
    // A shop already in front is only initialised again. This returns before the badge check, so
    // an open shop stays on its tab even when another has a badge.
    if (current && current.get() == this && gameObject().activeInHierarchy()) {
        Initialize();
        return;
    }
    if (checkNotifications) {
        const int tab = TabFromBadges(CurrentBadges(), currentIndex());
        if (tab != currentIndex()) SetTabIndex(tab);
    }
    m_GuiModule->ShowScreen(Engine::Ref<Tarnwick::Core::GUIScreen>(this));
}

void ShopScreen::Publish(ShopAccessFrom accessedFrom, int index) {
    m_EventAggregator->Publish(Engine::New<ShopAccessed>(accessedFrom, AnalyticTabId(index)));
}

void ShopScreen::OpenTab(int index) {
    // Takes the index from the argument because the base class switches the tab only afterwards.
    Publish(ShopAccessFrom::Tab, index);
    GUIScreenWithTabs::OpenTab(index);
}

void ShopScreen::ShowTab(int index) {
    GUIScreenWithTabs::ShowTab(index);
    FadeTitleTo(index);
}

void ShopScreen::FadeTitleTo(int index) {
    if (!m_Title) return;
    // The fade-out's callback sets the title of the tab it was started for, so a leftover one
    // would overwrite the newer title.
    if (m_TitleTween.IsActive()) m_TitleTween.Kill();
    const float half = m_Duration * 0.5f;
    // Half of m_Duration fades the old title out and half fades the new one in. The callback
    // stores the second fade in m_TitleTween too, so a kill reaches either half.
    m_TitleTween = Engine::UiTweens::Fade(*m_Title, 0, half).SetUpdate(true).OnComplete([this, index, half] {
        SetTitle(index);
        // SetTitle leaves the title fully visible, so it has to be hidden again before fading in.
        m_Title->SetAlpha(0);
        m_TitleTween = Engine::UiTweens::Fade(*m_Title, 1, half).SetUpdate(true);
    });
}

void ShopScreen::SetTitle(int index) {
    if (!m_Title) return;
    const std::string& id = TitleTextId(index);
    m_Title->SetText(id.empty() || !localization ? std::string() : localization->Localize(id));
    // Restores a title that a killed fade left half transparent.
    m_Title->SetAlpha(1);
}

void ShopScreen::Show() {
    GUIScreenWithTabs::Show();
    if (m_ShortcutLocationManager) m_ShortcutLocationManager->SetSearchingForNothing();
}

void ShopScreen::Initialize() {
    GUIScreenWithTabs::Initialize();
    SetLocks();
    // The title is set directly here, so a pending fade must go first or its callback would
    // replace the text later.
    if (m_TitleTween.IsActive()) m_TitleTween.Kill();
    SetTitle(currentIndex());
    // An empty reference skips the filter by kind and refreshes all the badges.
    UpdateNotifications({});
}

bool ShopScreen::IsLocked(int index) const {
    // Without a lock manager no tab counts as locked.
    if (!m_LockedGuiManager) return false;
    using Lock = bool (LockedGuiManager::*)() const;
    static constexpr Lock kLocks[] = {&LockedGuiManager::isGoldLocked,    &LockedGuiManager::isExchangeLocked,
                                      &LockedGuiManager::areCratesLocked, &LockedGuiManager::areDealsLocked,
                                      &LockedGuiManager::areOffersLocked, &LockedGuiManager::areStoresLocked};
    // The range test has to come before kLocks is indexed; an index outside the tabs counts as
    // unlocked.
    return index >= 0 && index < kTabCount && (m_LockedGuiManager.get()->*kLocks[index])();
}

// A button's position in m_TopButtons is taken as its tab index, so an empty slot is skipped
// rather than closed up.
void ShopScreen::SetLocks() {
    for (size_t i = 0; i < m_TopButtons.size(); ++i)
        if (m_TopButtons[i]) m_TopButtons[i]->SetLock(IsLocked(static_cast<int>(i)));
}

// A notification of a kind that no shop tab shows is ignored. One that belongs to the shop
// refreshes all the badges, not just its own tab's.
void ShopScreen::UpdateNotifications(Engine::Ref<GuiNotification> location) {
    if (const GuiNotification* kind = location.get()) {
        const auto& kinds = BadgeKinds();
        const bool ours = std::ranges::any_of(kinds, [kind](const auto& list) {
            return std::ranges::any_of(list, [kind](const std::type_info* type) { return typeid(*kind) == *type; });
        });
        if (!ours) return;
    }
    const Engine::Ref<Engine::Image> images[] = {m_GoldNotification,  m_BucksNotification,  m_CratesNotification,
                                                 m_DealsNotification, m_OffersNotification, m_StoresNotification};
    const Badges badges = CurrentBadges();
    for (size_t i = 0; i < std::size(images); ++i)
        if (images[i]) images[i]->gameObject().SetActive(badges[i]);
}

void ShopScreen::ConnectEvents() {
    GUIScreenWithTabs::ConnectEvents();
    m_GuiNotification->UpdateNotification.Add(this, &ShopScreen::UpdateNotifications);
    m_Connected = true;
}

void ShopScreen::DisconnectEvents() {
    // Clearing the flag while reading it makes a second call harmless: OnDestroy disconnects again
    // even if the screen was already disconnected.
    if (std::exchange(m_Connected, false) && m_GuiNotification)
        m_GuiNotification->UpdateNotification.Remove(this, &ShopScreen::UpdateNotifications);
    GUIScreenWithTabs::DisconnectEvents();
}

void ShopScreen::OnDestroy() {
    // The fade's callback captures this, so it must not outlive the screen.
    if (m_TitleTween.IsActive()) m_TitleTween.Kill();
    DisconnectEvents();
    GUIScreenWithTabs::OnDestroy();
}

// Leaving the shop by the back key leads to the game modes, after the base class has handled the
// key.
void ShopScreen::OnBack() {
    GUIScreenWithTabs::OnBack();
    TasksScreen::ShowGameModes(*m_GuiModule, m_Menu.get());
}

}  // namespace Kelvo
