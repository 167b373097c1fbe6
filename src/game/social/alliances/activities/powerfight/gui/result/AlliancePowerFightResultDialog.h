#pragma once

#include "engine/core/Ref.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightTabbedDialogOf.h"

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
class PreloadedNameCharactersManager;

namespace Alliances {
class AlliancePowerFightManager;
}

/// The end of the alliance's last power fight: its place and rank, the member who submitted most, the group's
/// final board and the members by the points they submitted, and the member's rewards, claimed here; a member who
/// contributed too little is told so and only closes it. Either way the result is consumed.
class AlliancePowerFightResultDialog
    : public PowerFightTabbedDialogOf<PowerFightResultDialogButton, AlliancePowerFightAlliancesTab,
                                      AlliancePowerFightMembersTab> {
public:
    static void Describe(Engine::Type<AlliancePowerFightResultDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager,
                   Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> preloadedNames);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnClose() override;

private:
    void PreloadNames() const;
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

    Engine::Ref<Alliances::AlliancePowerFightManager> m_Manager;
    Engine::Ref<PreloadedNameCharactersManager> m_PreloadedNameCharactersManager;
};

}  // namespace Kelvo
