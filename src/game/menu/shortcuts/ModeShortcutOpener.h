#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/gui/GuiServiceNames.h"
#include "game/model/parsing/ConfigEnums.h"

namespace Kelvo {

namespace Alliances {
class AllianceManager;
}
namespace RegularEvents {
class EventsManager;
}
class AbyssalZoneScreen;
class AllianceSearchScreen;
class DarkZoneScreen;
class DarkZoneShortcutLocation;
class ScreenCache;
class SelectAbyssalZoneManager;
class SelectDarkZoneManager;
class TitanScreen;
class TitanShortcutLocation;
class TitansScreen;

class DailyOpDialog;
class DailyOpShortcutLocation;
class DialogCache;
class EventDialog;
class GameModeLockedDialog;
class GameModesUnlockManager;
class LocationLockedDialog;
class OfferShortcutLocation;
class OffersGuiManager;
class RaidScreen;
class RaidShortcutLocation;
class RegularEventShortcutLocation;
class SelectDailyOpsManager;

/// What a press on the shortcut of a mode's place (raids, events, daily ops, the zones, titans) or an offer does: a
/// locked mode says why, an open place starts the card search (`startSearch`) and opens where the card is played for.
class ModeShortcutOpener : public Engine::Object {
public:
    using StartSearch = std::function<void()>;
    static void Describe(Engine::Type<ModeShortcutOpener>& type) { type.Name("Kelvo::ModeShortcutOpener"); }

    struct Managers {
        Engine::Ref<DialogCache> dialogCache;
        Engine::Ref<GameModesUnlockManager> unlocks;
        Engine::Ref<RegularEvents::EventsManager> events;
        Engine::Ref<SelectDailyOpsManager> selectDailyOps;
        Engine::Ref<OffersGuiManager> offersGui;
        Engine::Ref<SelectDarkZoneManager> selectDarkZone;
        Engine::Ref<SelectAbyssalZoneManager> selectAbyssalZone;
        Engine::Ref<Alliances::AllianceManager> alliance;
        Engine::Ref<ScreenCache> screenCache;
    };
    ModeShortcutOpener(Managers managers, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                       const Engine::Ref<Tarnwick::Core::GUIMenu>& menu);

    void Press(const RaidShortcutLocation& location, const StartSearch& startSearch);
    /// Locked raids say what opens them; open ones start the search and show the raid screen.
    void OpenRaids(bool isRaidsLocked, const StartSearch& startSearch);
    void Press(const RegularEventShortcutLocation& location, const StartSearch& startSearch);
    void Press(const DailyOpShortcutLocation& location, const StartSearch& startSearch);
    /// An offer's dialog opens above the list, its close button at once; buying is no search.
    void Press(const OfferShortcutLocation& location);
    void Press(const DarkZoneShortcutLocation& location, const StartSearch& startSearch);
    /// A titan is fought from the alliance's titans; no search is kept for it.
    void Press(const TitanShortcutLocation& location);
    /// The notice of a locked mode, which names what opens it.
    void ShowModeLocked(GameModesGui::GameMode mode);

private:
    /// The open dialogs give way to the screen in one step; false when the screen cannot be loaded.
    template <class TScreen>
    bool HideDialogsAndShowScreen(const Engine::Ref<Tarnwick::Core::GUIReference<TScreen>>& screen);

    Managers m_Managers;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModeLockedDialog>> m_GameModeLockedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<LocationLockedDialog>> m_LocationLockedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpDialog>> m_DailyOpDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<EventDialog>> m_EventDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<RaidScreen>> m_RaidScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneScreen>> m_DarkZoneScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AbyssalZoneScreen>> m_AbyssalZoneScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<TitanScreen>> m_TitanScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<TitansScreen>> m_TitansScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceSearchScreen>> m_AllianceSearchScreen;
};

}  // namespace Kelvo
