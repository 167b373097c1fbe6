#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightAllianceRows.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightMemberLeaderBoardRecordGui.h"
#include "game/social/alliances/gui/AllianceMembersBoardOf.h"
#include "game/social/alliances/gui/activities/AllianceActivityWindows.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EventRewardCardsGui;
class PowerFightAllianceLeaderBoardRecordGui;
class PowerFightLeaderBoardTopButton;

namespace Alliances {
class AlliancePowerFightManager;
}

/// The end of the alliance's last power fight: its place and rank, the member who submitted most, the group's
/// final board and the members by the points they submitted, and the member's rewards, claimed here; a member who
/// contributed too little is told so and only closes it. Either way the result is consumed.
class AlliancePowerFightResultDialog : public AllianceActivityDialog {
public:
    static void Describe(Engine::Type<AlliancePowerFightResultDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnClose() override;

private:
    static constexpr int32_t kAlliancesTab = 0;
    static constexpr int32_t kMembersTab = 1;

    void Update() override;
    void ShowTab(int32_t index, float duration);
    void ShowMembers();
    void ShowRank();
    void ShowContribution();
    void OnClaim();

    Engine::Ref<PowerFightAllianceLeaderBoardRecordGui> m_PositionRecord;
    /// The member who handed in most, with the points beside their icon.
    Engine::Ref<Engine::GameObject> m_TopMember;
    Engine::Ref<Engine::Text> m_TopMemberText;
    Engine::Ref<Engine::Image> m_RankIcon;
    Engine::Ref<Engine::Text> m_RankName;
    Engine::Ref<Engine::Text> m_LowContributionText;
    Engine::Ref<Engine::Text> m_RewardsTitle;
    Engine::Ref<Engine::CanvasGroup> m_RewardsGroup;
    Engine::Ref<EventRewardCardsGui> m_Rewards;
    Engine::Ref<Engine::RectTransform> m_AlliancesGrid;
    Engine::Ref<Engine::GameObject> m_EmptyText;
    Engine::Ref<Engine::Button> m_ClaimButton;
    Engine::Ref<PowerFightLeaderBoardTopButton> m_AlliancesTabButton;
    Engine::Ref<PowerFightLeaderBoardTopButton> m_MembersTabButton;
    Engine::Ref<Engine::GameObject> m_AlliancesTab;
    Engine::Ref<Engine::GameObject> m_MembersTab;
    Engine::Ref<Engine::RectTransform> m_MembersGrid;
    Engine::Ref<PowerFightMemberLeaderBoardRecordGui> m_MembersPinned;
    /// Never shown: the result brings its members.
    Engine::Ref<Engine::GameObject> m_MembersLoading;
    Engine::Ref<Engine::GameObject> m_MembersEmpty;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Alliances::AlliancePowerFightManager> m_Manager;
    PowerFightAllianceRows m_Rows;
    AllianceMembersBoardOf<PowerFightMemberLeaderBoardRecordGui> m_Members;
    int32_t m_Tab = kAlliancesTab;
};

}  // namespace Kelvo
