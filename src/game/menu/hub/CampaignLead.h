#pragma once
#include "engine/core/Ref.h"

namespace Tarnwick::Core {
class GUIModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignMission;
class DialogCache;
class Menu;
class SelectCampaignManager;
class ShortcutLocationManager;

/// Takes the player from a lock notice to the mission that opens it: the mission is selected on the campaign map
/// without raising its change events, a running search for a card or currency ends, the ordinary dialogs close and
/// the campaign screen shows.
struct CampaignLead {
    Engine::Ref<SelectCampaignManager> selection;
    Engine::Ref<ShortcutLocationManager> shortcuts;
    Engine::Ref<DialogCache> dialogCache;
    Engine::Ref<Menu> menu;

    /// Does nothing without a mission.
    void GoTo(const Engine::Ref<CampaignMission>& mission, Tarnwick::Core::GUIModule& guiModule) const;
};

}  // namespace Kelvo
