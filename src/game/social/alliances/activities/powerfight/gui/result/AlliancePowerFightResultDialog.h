#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/social/alliances/gui/activities/AllianceActivityWindows.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class AlliancePowerFightAlliancesTab;
class AlliancePowerFightMembersTab;
class AlliancePowerFightTopMemberRecord;
class AlliancePowerFightTopPositionRecord;
class EventRewardCardsGui;
class PowerFightResultDialogButton;

namespace Alliances {
class AlliancePowerFightManager;
}

/// The end of the alliance's last power fight: its place and rank, the member who submitted most, the group's
/// final board and the members by the points they submitted, and the member's rewards, claimed here; a member who
/// contributed too little is told so and only closes it. Either way the result is consumed.
class AlliancePowerFightResultDialog : public AllianceActivityDialog {
public:
    static void Describe(Engine::Type<AlliancePowerFightResultDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnClose() override;

private:
    static constexpr int32_t kAlliancesTab = 0;
    static constexpr int32_t kMembersTab = 1;

    void ShowTab(int32_t index, float duration);
    void ShowTopMember();
    void ShowRank();
    void ShowContribution();
    void OnClaim();

    Engine::Ref<AlliancePowerFightTopPositionRecord> m_PositionRecord;
    Engine::Ref<AlliancePowerFightTopMemberRecord> m_TopMember;
    Engine::Ref<Engine::Image> m_RankIcon;
    Engine::Ref<Engine::Text> m_RankName;
    Engine::Ref<Engine::Text> m_LowContributionText;
    Engine::Ref<Engine::Text> m_RewardsTitle;
    Engine::Ref<Engine::CanvasGroup> m_RewardsGroup;
    Engine::Ref<EventRewardCardsGui> m_Rewards;
    Engine::Ref<Engine::Button> m_ClaimButton;
    Engine::Ref<PowerFightResultDialogButton> m_AlliancesTabButton;
    Engine::Ref<PowerFightResultDialogButton> m_MembersTabButton;
    Engine::Ref<AlliancePowerFightAlliancesTab> m_AlliancesTab;
    Engine::Ref<AlliancePowerFightMembersTab> m_MembersTab;

    Engine::Ref<Alliances::AlliancePowerFightManager> m_Manager;
    int32_t m_Tab = kAlliancesTab;
};

}  // namespace Kelvo
