/*
 * Declares the campaign map's selection state, the calls that move it and the events that tell
 * which part moved. The Select calls change the current references first and raise
 * CurrentCampaignChanged last, so its handlers read the new state through the const accessors. A
 * campaign rebuild clears the current references, missionOpened and starsEarned, so callers should
 * fetch them anew instead of keeping them.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/inject/Container.h"
#include "framework/core/scenes/GameManager.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/modes/campaign/CampaignDistrictBase.h"
#include "game/start/events/MissionOpenedEvents.h"

namespace Kelvo {

class CampaignManager;
class CampaignQuickPlayEvent;
class MissionLoadingStartedEvent;

/// The campaign map's model: the campaign's missions arranged into worlds and districts, which world, district and
/// mission the player looks at, the next mission to play in each difficulty, and what the last play changed (a
/// mission opened, stars earned) until the map has animated it. Missions are new objects after every rebuild, so
/// the selection is carried over by id.
class SelectCampaignManager : public Tarnwick::Core::GameManager {
public:
    using Difficulty = CampaignMissionBase::Difficulty;

    static void Describe(Engine::Type<SelectCampaignManager>& type) {
        type.Name("Kelvo::SelectCampaignManager").Base<Tarnwick::Core::GameManager>();
    }
    // Both services are optional; without a campaign manager the world and district lists stay
    // empty.
    void Construct(Engine::Optional<Engine::Ref<Engine::Container>> container,
                   Engine::Optional<Engine::Ref<CampaignManager>> campaignManager);
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    // Raised when a mission opening is recorded, and again when the pending animations are
    // cleared.
    Engine::Event<> NotificationChanged;
    // SelectWorld changes the district without raising this.
    Engine::Event<> DistrictChanged;
    // Carries the previous world, then the new one. The previous one is null when SelectWorld or
    // SelectDistrict makes the first selection.
    Engine::Event<Engine::Ref<CampaignWorld>, Engine::Ref<CampaignWorld>> WorldChanged;
    // Shares its name with the event type it carries, so inside this class the type has to be
    // written with Kelvo::.
    Engine::Event<Engine::Ref<Kelvo::NewStarsEarnedEvent>> NewStarsEarnedEvent;
    // Raised by the Select calls whenever they accept their argument. The start of a mission and a
    // quick play also set the current mission, but without this event.
    Engine::Event<> CurrentCampaignChanged;

    void SelectCampaign(Engine::Ref<CampaignMission> mission, bool fireEvents);
    /// Opens the mission dialog's model on one mission alone, as a shortcut does: no neighbours to page to.
    void SelectOneCampaign(Engine::Ref<CampaignMission> mission);
    void SelectWorld(Engine::Ref<CampaignWorld> world, bool lastCampaign);
    void SelectDistrict(Engine::Ref<CampaignDistrict> district, bool fireEvent);
    void SetDefaultCampaign();
    void SetActualCampaign();
    void SetActualCampaignWithLessThenThreeStars();
    // Not const, unlike IsActualCampaign, because it may recompute the cached missions.
    Engine::Ref<CampaignMission> GetActualCampaign();
    Engine::Ref<CampaignMission> GetActualCampaignForDifficulty(Difficulty difficulty);
    bool IsActualCampaign(int32_t missionId, Difficulty difficulty) const;

    Engine::Ref<CampaignWorld> GetWorld(int32_t number) const;
    Engine::Ref<CampaignDistrict> GetDistrict(int32_t world, int32_t district) const;
    bool IsCurrentWorld(const Engine::Ref<CampaignWorld>& world) const;
    Engine::Ref<CampaignDistrict> GetAroundDistrict(const Engine::Ref<CampaignDistrict>& district,
                                                    int32_t aroundIndex) const;
    Engine::Ref<CampaignMission> GetPreviousCampaignInCurrentWorld(const Engine::Ref<CampaignMission>& mission) const;
    Engine::Ref<CampaignMission> GetNextCampaignInCurrentWorld(const Engine::Ref<CampaignMission>& mission) const;
    Engine::Ref<CampaignMission> GetLastCampaignInPreviousDistrictOrWorld(int32_t world, int32_t district) const;
    /// Before the very first visit of the map: mission 1 opens, with nothing finished.
    void CreateUnlockFirstCampaign();
    void CampaignScreenAnimationsFinished();
    bool isSomethingToAnimate() const { return missionOpened || starsEarned; }

    const std::vector<Engine::Ref<CampaignWorld>>& worlds() const { return m_Worlds; }
    const std::vector<Engine::Ref<CampaignDistrict>>& districts() const { return m_Districts; }
    const Engine::Ref<CampaignWorld>& currentWorld() const { return m_CurrentWorld; }
    const Engine::Ref<CampaignDistrict>& currentDistrict() const { return m_CurrentDistrict; }
    const Engine::Ref<CampaignMission>& currentCampaign() const { return m_CurrentCampaign; }
    bool dialogHasOneCampaign() const { return m_DialogHasOneCampaign; }

    // finishedMission is unset for the very first opening, and newOpenedMission is null when a
    // first win opens nothing, so readers check both.
    Engine::Ref<NewCampaignMissionOpenedEvent> missionOpened;
    // Set only when the last result beat the baseline, so afterMissionStars is greater than
    // beforeMissionStars.
    Engine::Ref<Kelvo::NewStarsEarnedEvent> starsEarned;

private:
    void OnCampaignsCreated();
    void ArrangeMissions();
    void AppendComingSoonDistrict();
    void UpdateActualCampaigns();
    void OnMissionLoadingStarted(const Engine::Ref<MissionLoadingStartedEvent>& event);
    void OnQuickPlay(const Engine::Ref<CampaignQuickPlayEvent>& event);
    void OnChallengesChanged();
    void RecordOpening(const Engine::Ref<CampaignMission>& opened);
    void SendAnalytics(std::string name, AnalyticSites sites = AnalyticSites::Firebase);
    void SendStartAnalytics(const CampaignMission& mission);
    void SendFirstWinAnalytics(const CampaignMission& mission, const Engine::Ref<CampaignMission>& opened);
    void SetCurrent(Engine::Ref<CampaignMission> mission);
    Difficulty difficulty() const;
    int32_t StarsOf(const CampaignMission& mission) const;
    Engine::Ref<CampaignMission> lastCampaignInGame() const { return m_LastCampaignInGame; }

    Engine::Ref<Engine::Container> m_DiContainer;
    Engine::Ref<CampaignManager> m_CampaignManager;
    std::vector<Engine::Ref<CampaignWorld>> m_Worlds;
    // Holds the same coming-soon object as the last world, which is why AppendComingSoonDistrict
    // writes to both. Neighbours are found by position here, so the order matters.
    std::vector<Engine::Ref<CampaignDistrict>> m_Districts;
    // Results cached by UpdateActualCampaigns, null until it has run. The normal one is also null
    // when no normal mission is open and unfinished.
    Engine::Ref<CampaignMission> m_ActualNormalCampaign;
    Engine::Ref<CampaignMission> m_ActualHardCampaign;
    Engine::Ref<CampaignMission> m_LastCampaignInGame;
    // Together with m_StarsBeforeMission the baseline of the current play: written by
    // OnMissionLoadingStarted and OnQuickPlay, read by OnChallengesChanged.
    bool m_IsCampaignFinishedBeforeMission = false;
    int32_t m_StarsBeforeMission = 0;
    // True while OnChallengesChanged is attached to the campaign data; it prevents a second Add
    // and an unmatched Remove.
    bool m_MissionEndEventConnected = false;
    Engine::Ref<CampaignWorld> m_CurrentWorld;
    Engine::Ref<CampaignDistrict> m_CurrentDistrict;
    Engine::Ref<CampaignMission> m_CurrentCampaign;
    // Raised by SelectOneCampaign alone and lowered by SelectCampaign.
    bool m_DialogHasOneCampaign = false;
};

}  // namespace Kelvo
