#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/modes/campaign/CampaignMissionBase.h"

namespace Tarnwick::Core {
class GUIDialog;
class GUIMenu;
class GUIModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignDialog;
class CampaignManager;
class CampaignMission;
class DialogCache;
class GameModeLockedDialog;
class GameModesUnlockManager;
class LocationLockedDialog;
class SelectCampaignManager;

/// What a press on a campaign mission's shortcut does, for the card and the currency lists alike: a locked
/// mission says why (the hard campaign's lock first), an open one is selected and its dialog opens above the list.
class CampaignShortcutOpener : public Engine::Object {
public:
    using Difficulty = CampaignMissionBase::Difficulty;

    static void Describe(Engine::Type<CampaignShortcutOpener>& type) { type.Name("Kelvo::CampaignShortcutOpener"); }
    CampaignShortcutOpener(Engine::Ref<CampaignManager> campaignManager, Engine::Ref<DialogCache> dialogCache,
                           Engine::Ref<GameModesUnlockManager> gameModesUnlockManager,
                           Engine::Ref<SelectCampaignManager> selectCampaignManager,
                           const Engine::Ref<Tarnwick::Core::GUIMenu>& menu);

    /// Shows why the mission is locked for the difficulty; false, doing nothing, when it is open.
    bool ShowWhyLocked(const Engine::Ref<CampaignMission>& mission, Difficulty difficulty,
                       Tarnwick::Core::GUIModule& guiModule);
    void Open(const Engine::Ref<CampaignMission>& mission, Difficulty difficulty, Tarnwick::Core::GUIModule& guiModule);

private:
    static void Show(Tarnwick::Core::GUIModule& guiModule, const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog);

    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<Tarnwick::Core::GUIReference<CampaignDialog>> m_CampaignDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModeLockedDialog>> m_GameModeLockedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<LocationLockedDialog>> m_LocationLockedDialog;
};

}  // namespace Kelvo
