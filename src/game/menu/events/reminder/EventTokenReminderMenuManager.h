/*
 * Declares the manager that times the shop's token reminder and answers its tap. Its state is the
 * shop screen being visited, whether this visit has had its reminder, and the target last found.
 * InitAsync, DoUpdate and Dispose are the manager's life cycle, while ButtonClicked is called by
 * the pop-up's record with the target it was shown for.
 */
#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/gui/references/GUIReference.h"
#include "game/model/wallet/CurrencyType.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CrateData;
class CrateInfoDialog;
class CratesManager;
class DialogCache;
class EventCycleManager;
class EventTokenReminderOverlay;
class GameLauncher;
class ShopScreen;
class StoreDialog;
class Wallet;

/// Near the faction month's end, once per visit of the shop, the crates tab reminds the player of the month's
/// tokens: a tap leads to the month's store while something there is affordable, else to the month's crate.
class EventTokenReminderMenuManager : public Tarnwick::Core::GameManager {
public:
    // None means there is nothing to remind of: ShouldShow refuses it and ButtonClicked opens
    // nothing for it.
    enum class ReminderFor : int32_t { None = 0, EventCrate = 1, EventStore = 2 };

    static void Describe(Engine::Type<EventTokenReminderMenuManager>& type) {
        type.Name("Kelvo::EventTokenReminderMenuManager").Base<Tarnwick::Core::GameManager>();
    }
    // All but guiModule are optional, and a missing one leaves a null member that narrows what is
    // offered: without a wallet the store is never the target, but the crate still can be.
    void Construct(Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<CratesManager>> cratesManager,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<GameLauncher>> gameLauncher,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);
    Engine::Task<> InitAsync() override;
    void DoUpdate() override;
    void Dispose() override;

    void ButtonClicked(ReminderFor location);
    ReminderFor GetReminderLocation() const;

private:
    void OnStateChanged();
    // Not const, as it writes m_CachedLocation, even when the search ends in None.
    bool ShouldShow();
    bool HasSomethingToBuyInStore() const;
    bool CanBuyEventCrate() const;
    Engine::Ref<CrateData> EventCrate() const;

    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<CratesManager> m_CratesManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<GameLauncher> m_GameLauncher;
    Engine::Ref<Tarnwick::Core::GUIReference<CrateInfoDialog>> m_CrateInfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<StoreDialog>> m_StoreDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<EventTokenReminderOverlay>> m_EventTokenReminderOverlay;
    // Set only while the GUI rests on the shop screen, null otherwise.
    Engine::Ref<ShopScreen> m_ShopScreen;
    bool m_ShownReminder = false;
    // Meant to be read right after ShouldShow has returned true; at other times it may be left
    // from an earlier search.
    ReminderFor m_CachedLocation = ReminderFor::None;
    bool m_Connected = false;
};

}  // namespace Kelvo
