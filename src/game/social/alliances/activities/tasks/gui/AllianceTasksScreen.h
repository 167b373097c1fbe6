#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Disposable.h"
#include "game/social/alliances/gui/activities/AllianceActivityWindows.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

class AllianceTasksContributionDialog;
class AllianceTasksInfoDialog;
class AllianceTasksObjectiveGuiRecord;
class AllianceTasksTierRecordGui;
class AllianceTasksTierRewardDialog;
class Objective;
class ObjectivesGuiManager;

namespace Alliances {
class AllianceTasksManager;
class AllianceTasksTier;
}  // namespace Alliances

/// The alliance's tasks: the time left in the cycle, the tier in play, and the member's task slots, from which
/// tasks are claimed and tiers in reach are claimed together. Opened from the alliance screen, and back to it.
class AllianceTasksScreen : public AllianceActivityScreen {
public:
    static void Describe(Engine::Type<AllianceTasksScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AllianceTasksManager>> manager,
                   Engine::Optional<Engine::Ref<ObjectivesGuiManager>> shortcuts,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// The task slots to draw: the tasks shown, and one empty slot for the coming tasks while slots are free.
    static std::vector<Engine::Ref<Objective>> RecordEntries(const std::vector<Engine::Ref<Objective>>& tasks,
                                                             int32_t slots);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnDisable() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

    void UpdateTime(bool forced);
    void SetTier();
    void ShowRecords();
    void UpdateRecords();
    void ClearRecords();
    void ClaimTask(const Engine::Ref<Objective>& objective);
    void GoTo(const Engine::Ref<Objective>& objective);
    void ClaimTiers();
    void OnTierClaimed(const Engine::Ref<Alliances::AllianceTasksTier>&) { SetTier(); }

    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::Button> m_RewardsButton;
    Engine::Ref<Engine::Button> m_ContributionButton;
    Engine::Ref<AllianceTasksTierRecordGui> m_TierPanel;
    Engine::Ref<Engine::RectTransform> m_Grid;

    Engine::Ref<Alliances::AllianceTasksManager> m_Manager;
    Engine::Ref<ObjectivesGuiManager> m_Shortcuts;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceTasksInfoDialog>> m_InfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceTasksTierRewardDialog>> m_TierRewardDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceTasksContributionDialog>> m_ContributionDialog;
    std::vector<Engine::Ref<Objective>> m_Entries;
    std::vector<Engine::Ref<AllianceTasksObjectiveGuiRecord>> m_Records;
    Engine::Disposable m_DataSubscription;
    int m_ShownTime = -1;
};

}  // namespace Kelvo
