/*
 * Declares the dialog in which an offline mission is looked over and started. Its widgets are
 * bound by name through Describe, its services come through Construct, and the mission state below
 * them is rebuilt on each Initialize from the campaign manager's current mission. Outside code can
 * read the mission, the leader and whether Play is possible, while changes go through the button
 * handlers.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/modes/campaign/records/ChallengeTable.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIPooledGrid;
class GUITable;
class GuiPool;
class SoundEntryBase;
class SoundsManager;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BoostedElementRecordGui;
class CampaignManagerOffline;
class CampaignMissionOffline;
class GameReward;
class Hero;
class HeroManager;
class MissionHeroGUI;
class OfflineModeLockedDialog;

/// The offline mission dialog: the mission's header, the enemy elements it boosts, the team the game chose for it
/// (offline there is no choosing), its challenges and reward, arrows to the missions beside it and Play.
class OfflineModeDialog : public Tarnwick::Core::GUIDialog {
public:
    // Exposes the private widget members under the names the engine binds them by; the services
    // and mission state are not listed.
    static void Describe(Engine::Type<OfflineModeDialog>& type);
    // The last three services may be missing; the dialog checks for the sounds manager and the
    // menu before using them.
    void Construct(Engine::Ref<HeroManager> heroManager, Engine::Ref<CampaignManagerOffline> campaignManagerOffline,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    // Null until Initialize has found a chosen mission.
    const Engine::Ref<CampaignMissionOffline>& currentMission() const { return m_CurrentMission; }
    const Engine::Ref<Hero>& leader() const { return m_Leader; }
    bool playInteractable() const;

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Show() override;
    void Hide() override;
    void OnDisable() override;
    void OnDestroy() override;

    void FillTeam();
    void SetHeroes();
    void SetRewards();
    void SetNavigation();
    void OnPlayClicked();
    // Suspends while the mission loads; OnPlayClicked starts it without waiting for it.
    Engine::Task<> Play();
    void OnLeftClicked();
    void OnRightClicked();
    void OnCloseClicked();

    Engine::Ref<Engine::Text> m_MissionNumber;
    Engine::Ref<Engine::Image> m_MissionTypeIcon;
    Engine::Ref<Engine::Text> m_MissionName;
    Engine::Ref<Engine::Text> m_MissionDescription;
    std::vector<Engine::Ref<BoostedElementRecordGui>> m_Boosted;
    // Matched to the team by position: slot 0 is the leader, 1 and 2 the wingmen. Null entries are
    // skipped.
    std::vector<Engine::Ref<MissionHeroGUI>> m_Heroes;
    Engine::Ref<Tarnwick::Core::GUITable> m_Table;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_RewardGrid;
    Engine::Ref<Engine::Button> m_PlayButton;
    Engine::Ref<Engine::Button> m_LeftButton;
    Engine::Ref<Engine::Text> m_LeftName;
    Engine::Ref<Engine::Button> m_RightButton;
    Engine::Ref<Engine::Text> m_RightName;
    Engine::Ref<Engine::Image> m_RightLock;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_DialogOpened;

    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<CampaignManagerOffline> m_CampaignManagerOffline;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Tarnwick::Core::GUIReference<OfflineModeLockedDialog>> m_LockedDialog;

    // Holds rented rows between FirstInitialize and OnDestroy, across changes of mission.
    ChallengeTable m_Challenges;
    Engine::Ref<CampaignMissionOffline> m_CurrentMission;
    // Null when the current world has no mission on that side; the next one may exist and still be
    // locked.
    Engine::Ref<CampaignMissionOffline> m_PreviousMission;
    Engine::Ref<CampaignMissionOffline> m_NextMission;
    // The first three entries of m_AutoFill, null where that list is shorter; without a leader
    // Play stays off.
    Engine::Ref<Hero> m_Leader, m_WingMan1, m_WingMan2;
    std::vector<Engine::Ref<Hero>> m_AutoFill;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    // True from the start of a launch until LoadMission answers, whether it succeeded or not.
    bool m_Launching = false;
    // Set once the button listeners are added, so that they are added a single time.
    bool m_Connected = false;
};

}  // namespace Kelvo
