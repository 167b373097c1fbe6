/*
 * Declares the manager that turns an objective's kind into a destination in the menu.
 * OperationPackInfoDialog hands it a tapped objective that is not ready to be claimed, through
 * ObjectiveShortcutClick. RouteOf translates a kind string into a Route, which pairs a Place with
 * a game mode for the lock check, and Open takes the Place alone. The other private methods are
 * steps for leaving what is shown and for showing particular screens or dialogs.
 */
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/data/progression/MissionManagerData.h"
#include "game/model/parsing/ConfigEnums.h"

namespace Tarnwick::Core {
class GUIModule;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceManager;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class CampaignManager;
class CratesManager;
class DialogCache;
class EventCycleManager;
class GameModesUnlockManager;
class Menu;
class Objective;
class SelectCampaignManager;
class ShortcutLocationManager;

/// Where an objective's go-to button leads, by the objective's kind: the screen or dialog where it is played, or
/// why its mode is still locked.
class ObjectivesGuiManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<ObjectivesGuiManager>& type);
    // The GUI module is the one dependency taken as a plain Ref; the others come as Optional, so
    // those members may stay null and have to be checked before use.
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Optional<Engine::Ref<Menu>> menu,
                   Engine::Optional<Engine::Ref<CampaignManager>> campaignManager,
                   Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<CratesManager>> cratesManager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager);

    void ObjectiveShortcutClick(const Engine::Ref<Objective>& objective);
    /// The locked-mode dialog, on top of what is shown, for the mode.
    void ShowModeLocked(GameModesGui::GameMode mode);

private:
    enum class Place {
        None,
        Heroes,
        Campaign,
        HardCampaign,
        DailyOps,
        DarkZone,
        Arena,
        Raids,
        Crates,
        Wheel,
        HeroCrate,
        Operations,
        Events,
        PrimaryCycle,
        CycleStore,
        Versus,
        Titans
    };
    // A default Route has no place and an Undefined lock, so a route filled with a place alone
    // names no mode to check.
    struct Route {
        Place place = Place::None;
        GameModesGui::GameMode lock = GameModesGui::GameMode::Undefined;
    };
    // Static and fed with the kind string alone, so it has no instance whose managers it could
    // ask; the lock is a separate question for IsLocked.
    static Route RouteOf(const std::string& kind);

    bool IsLocked(GameModesGui::GameMode mode) const;
    /// Ends the card search and the dialogs the player may leave.
    void LeaveDialogs();
    // The name is a view, so it must be copied if it has to outlast the call.
    void Leave(std::string_view screen);
    void ShowCampaign(MissionManagerData::Difficulty difficulty);
    void ShowShop(const std::string& tab);
    void ShowHeroCrate();
    void ShowOperations();
    void ShowEvents();
    void ShowPrimaryCycle();
    void ShowCycleStore();
    void Open(Place place);

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Menu> m_Menu;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<CratesManager> m_CratesManager;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<Alliances::AllianceManager> m_AllianceManager;
};

}  // namespace Kelvo
