/*
 * Decides when the shop reminds the player of event tokens and where a tap leads. OnStateChanged
 * follows the shop screen, and DoUpdate polls ShouldShow until it agrees once in a visit, then
 * gives the overlay the faction and the target. That target travels through the overlay and its
 * record and comes back in ButtonClicked, which opens the matching dialog.
 */
#include "game/menu/events/reminder/EventTokenReminderMenuManager.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/crates/CrateCurrency.h"
#include "game/liveops/crates/CrateData.h"
#include "game/liveops/crates/CratesData.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/liveops/store/IStoreData.h"
#include "game/liveops/store/StoreItem.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/events/reminder/EventTokenReminderOverlay.h"
#include "game/menu/shop/ShopScreen.h"
#include "game/menu/shop/crates/CrateInfoDialog.h"
#include "game/menu/shop/crates/CratesTabGui.h"
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Currency.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/launcher/GameLauncher.h"

namespace Kelvo {

KELVO_REGISTER(EventTokenReminderMenuManager);

void EventTokenReminderMenuManager::Construct(Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                                              Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                              Engine::Optional<Engine::Ref<Wallet>> wallet,
                                              Engine::Optional<Engine::Ref<CratesManager>> cratesManager,
                                              Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                              Engine::Optional<Engine::Ref<GameLauncher>> gameLauncher,
                                              Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_GuiModule = std::move(guiModule);
    m_Wallet = std::move(wallet.value);
    m_CratesManager = std::move(cratesManager.value);
    m_DialogCache = std::move(dialogCache.value);
    m_GameLauncher = std::move(gameLauncher.value);
    // Without a menu the three references below stay null: DoUpdate then finds no overlay, and no
    // reminder appears.
    if (!menu.value) return;
    m_CrateInfoDialog = menu.value->Reference<CrateInfoDialog>();
    m_StoreDialog = menu.value->Reference<StoreDialog>();
    m_EventTokenReminderOverlay = menu.value->Reference<EventTokenReminderOverlay>();
}

Engine::Task<> EventTokenReminderMenuManager::InitAsync() {
    if (m_GuiModule)
        m_GuiModule->screenStateMachine.StateChanged.Add(this, &EventTokenReminderMenuManager::OnStateChanged);
    m_Connected = true;
    co_await GameManager::InitAsync();
}

void EventTokenReminderMenuManager::Dispose() {
    GameManager::Dispose();
    // Reads and clears the flag in one step, so a second Dispose, or one without InitAsync before
    // it, stops here.
    if (!std::exchange(m_Connected, false)) return;
    if (m_GuiModule) m_GuiModule->screenStateMachine.StateChanged.RemoveAll(this);
}

void EventTokenReminderMenuManager::OnStateChanged() {
    // Null while the state machine is in transition or another screen is current. Leaving the shop
    // therefore clears m_ShopScreen, and coming back counts as a new arrival even with the same
    // screen object, whereas a repeated idle signal in the shop changes nothing.
    const auto screen = m_GuiModule && m_GuiModule->isScreenStateMachineInIdleState()
                            ? m_GuiModule->currentScreen().As<ShopScreen>()
                            : nullptr;
    // Arriving at the shop arms the reminder for this visit.
    if (screen && screen != m_ShopScreen) m_ShownReminder = false;
    m_ShopScreen = screen;
}

void EventTokenReminderMenuManager::DoUpdate() {
    GameManager::DoUpdate();
    if (!ShouldShow()) return;
    const auto overlay = m_EventTokenReminderOverlay ? m_EventTokenReminderOverlay->Value() : nullptr;
    if (!overlay) return;
    // Set only once there is an overlay to show, so a missing one doesn't use up the reminder of
    // this visit.
    m_ShownReminder = true;
    // The data and its cycle need no check here: ShouldShow agrees only with a store or crate
    // target, and finding either one requires both.
    overlay->ShowOverlay(m_EventCycleManager->data()->primaryCycle()->faction(), m_CachedLocation);
}

bool EventTokenReminderMenuManager::ShouldShow() {
    if (!m_GameLauncher || !m_GameLauncher->playerDataLoaded() || !m_ShopScreen) return false;
    const auto tab = m_ShopScreen->crateTab();
    // These cheap tests come before the search for a target, so the store's items aren't scanned
    // while the tab is hidden or after the reminder has been shown.
    if (!tab || !tab->gameObject().activeInHierarchy() || m_ShownReminder) return false;
    if (!m_EventCycleManager || !m_EventCycleManager->reminderCanBeShown()) return false;
    // Kept for DoUpdate, so the overlay gets the very target this check found instead of searching
    // again.
    m_CachedLocation = GetReminderLocation();
    return m_CachedLocation != ReminderFor::None;
}

EventTokenReminderMenuManager::ReminderFor EventTokenReminderMenuManager::GetReminderLocation() const {
    // The store comes first: when both targets are possible, the crate is passed over.
    if (HasSomethingToBuyInStore()) return ReminderFor::EventStore;
    if (CanBuyEventCrate()) return ReminderFor::EventCrate;
    return ReminderFor::None;
}

bool EventTokenReminderMenuManager::HasSomethingToBuyInStore() const {
    const auto& data = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    const auto& cycle = data ? data->primaryCycle() : nullptr;
    if (!cycle || !m_Wallet) return false;
    // The balance as it is now: a reply loads the wallet without telling of each change.
    const int32_t tokens = m_Wallet->data()->GetCurrency(CurrencyType::PrimaryEventToken);
    // One matching item is enough, and a price equal to the balance counts: with 50 tokens an item
    // at 50 qualifies, one at 51 doesn't. Null entries are skipped.
    return std::ranges::any_of(cycle->storeItems(), [tokens](const Engine::Ref<StoreItem>& item) {
        return item && !item->bought() && item->rewardType() == RewardType::EventPrimaryTokens &&
               item->price() <= tokens;
    });
}

// Looks the crate up anew on each call, so the check and a later tap each see the data of their
// moment. Gives null when the event data, its cycle or the crates data is missing.
Engine::Ref<CrateData> EventTokenReminderMenuManager::EventCrate() const {
    const auto& data = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    const auto& crates = m_CratesManager ? m_CratesManager->data() : nullptr;
    return data && data->primaryCycle() && crates ? crates->GetCrate(data->primaryCycle()->eventCrateId()) : nullptr;
}

bool EventTokenReminderMenuManager::CanBuyEventCrate() const {
    // A faction without a crate of its own has none to offer.
    const auto crate = EventCrate();
    const auto& prices = crate ? crate->GetCrateCurrency(0) : nullptr;
    const auto price = prices ? prices->GetPrice(false, 1.0f) : nullptr;
    // Only the currency is compared, not the balance: a crate priced in event tokens is a target
    // even if the player holds too few of them.
    return price && price->currencyType() == CurrencyType::PrimaryEventToken;
}

void EventTokenReminderMenuManager::ButtonClicked(ReminderFor location) {
    if (!m_DialogCache || !m_GuiModule) return;
    if (location == ReminderFor::EventStore) {
        const auto dialog = m_StoreDialog ? m_StoreDialog->Value() : nullptr;
        const auto& cycle = m_EventCycleManager->data()->primaryCycle();
        // The cycle may have gone since the pop-up appeared. The tap then opens nothing, yet the
        // pop-up still slides out, as its record does that after this call whatever the outcome.
        if (!dialog || !cycle) return;
        // ShowDialog is given just the dialog, so what it is to display goes into the cache
        // beforehand.
        m_DialogCache->SetStoreData(cycle.As<IStoreData>());
        m_DialogCache->SetCanChangeStore(false);
        m_GuiModule->ShowDialog(dialog);
    } else if (location == ReminderFor::EventCrate) {
        const auto dialog = m_CrateInfoDialog ? m_CrateInfoDialog->Value() : nullptr;
        const auto crate = EventCrate();
        if (!dialog || !crate) return;
        m_DialogCache->SetCrate(crate);
        m_GuiModule->ShowDialog(dialog);
    }
}

}  // namespace Kelvo
