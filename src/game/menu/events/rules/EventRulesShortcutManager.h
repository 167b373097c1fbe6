/*
 * Declares the manager behind the shortcuts of event rules. After Construct has stored the
 * collaborators, ShowGui is the single way in, and the private methods each serve one kind of
 * destination. The screens and dialogs are only declared here, so a change in their headers does
 * not reach the users of this one.
 */
#pragma once
#include "engine/inject/Container.h"
#include "framework/core/scenes/GameManager.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class GUIScreen;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AllianceSearchScreen;
class ArenaScreen;
class BlackMarketStore;
class CampaignManager;
class CampaignScreen;
class CampaignShortcutOpener;
class CrateInfoDialog;
class DarkZoneScreen;
class DialogCache;
class GameModeLockedDialog;
class GameModesUnlockManager;
class MultiplayerScreen;
class RaidScreen;
class SelectCampaignManager;
class ShopScreen;
class StoreDialog;
class TitansScreen;
struct EventRuleTrip;
namespace RegularEvents {
class EventRule;
}

/// Takes the player from a rule of a running event to where its deed is done: the shop's tab of the currency it
/// spends, the campaign map at the difficulty and mission it scores, or the screen of its mode; while that place is
/// closed, the dialog that says why.
class EventRulesShortcutManager : public Tarnwick::Core::GameManager {
public:
    using Difficulty = CampaignMissionBase::Difficulty;

    static void Describe(Engine::Type<EventRulesShortcutManager>& type) {
        type.Name("Kelvo::EventRulesShortcutManager").Base<Tarnwick::Core::GameManager>();
    }
    EventRulesShortcutManager();
    ~EventRulesShortcutManager() override;
    // The first three must be real objects, as they are used unchecked. The optional ones may be
    // missing, and the destinations that depend on them then do not open.
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<CampaignManager> campaignManager,
                   Engine::Ref<SelectCampaignManager> selectCampaignManager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<ShopScreen>> shopScreen,
                   Engine::Optional<Engine::Ref<CampaignScreen>> missionScreen,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<BlackMarketStore>> blackMarket = {});

    // Does nothing for a null rule or for a trip whose place is None.
    void ShowGui(const Engine::Ref<RegularEvents::EventRule>& rule);

private:
    void ShowShop(const EventRuleTrip& trip);
    void ShowCampaign(const EventRuleTrip& trip);
    // Needs both the unlock manager, which carries the mode to the dialog, and the dialog itself.
    void ShowModeLocked(const EventRuleTrip& trip);
    // Needs a mission in the trip and the campaign opener.
    void ShowMissionLocked(const EventRuleTrip& trip);
    void ShowBlackMarket();
    /// The open dialogs give way to the crate's information in one step.
    void ShowCrateInfo(const EventRuleTrip& trip);
    // Defined in the source file, so it can be used only there.
    template <class TScreen>
    void GoTo(const Engine::Ref<Tarnwick::Core::GUIReference<TScreen>>& screen);
    void GoTo(const Engine::Ref<Tarnwick::Core::GUIScreen>& screen);

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    // May be null; it is also handed to the trip's calculation and to the campaign opener.
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<ShopScreen> m_ShopScreen;
    // Injected directly, unlike the screens below that are found through the menu.
    Engine::Ref<CampaignScreen> m_MissionScreen;
    Engine::Ref<DialogCache> m_DialogCache;
    // Created in Construct, and only when a dialog cache was given.
    Engine::Ref<CampaignShortcutOpener> m_CampaignShortcuts;
    // These references are taken once from the menu and resolved with Value() when a rule is
    // clicked. They are all null when there is no menu.
    Engine::Ref<Tarnwick::Core::GUIReference<CrateInfoDialog>> m_CrateInfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModeLockedDialog>> m_GameModeLockedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneScreen>> m_DarkZoneScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<RaidScreen>> m_RaidScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<ArenaScreen>> m_ArenaScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<MultiplayerScreen>> m_MultiplayerScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceSearchScreen>> m_AllianceSearchScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<TitansScreen>> m_TitansScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<StoreDialog>> m_StoreDialog;
    Engine::Ref<BlackMarketStore> m_BlackMarket;
};

}  // namespace Kelvo
