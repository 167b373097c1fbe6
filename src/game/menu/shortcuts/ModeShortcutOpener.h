#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/parsing/ConfigEnums.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

namespace RegularEvents {
class EventsManager;
}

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

/// What a press on the shortcut of a mode's place or an offer does: a locked mode says why, an open place starts the
/// card search (`startSearch`) and opens where the card is played for.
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
    };
    ModeShortcutOpener(Managers managers, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                       const Engine::Ref<Tarnwick::Core::GUIMenu>& menu);

    void Press(const RaidShortcutLocation& location, const StartSearch& startSearch);
    void Press(const RegularEventShortcutLocation& location, const StartSearch& startSearch);
    void Press(const DailyOpShortcutLocation& location, const StartSearch& startSearch);
    /// An offer's dialog opens above the list, its close button at once; buying is no search.
    void Press(const OfferShortcutLocation& location);

private:
    void ShowModeLocked(GameModesGui::GameMode mode);
    /// The open dialogs give way to the screen in one step.
    void HideDialogsAndShowScreen(const Engine::Ref<Tarnwick::Core::GUIReference<RaidScreen>>& screen);

    Managers m_Managers;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModeLockedDialog>> m_GameModeLockedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<LocationLockedDialog>> m_LocationLockedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpDialog>> m_DailyOpDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<EventDialog>> m_EventDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<RaidScreen>> m_RaidScreen;
};

}  // namespace Kelvo
