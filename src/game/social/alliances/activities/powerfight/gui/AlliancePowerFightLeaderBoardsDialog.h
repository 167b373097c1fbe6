#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightTabbedDialogOf.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AlliancePowerFightRewardsDialog;
class EventRewardCardsGui;
class PowerFightLeaderBoardAlliancesTab;
class PowerFightLeaderBoardMembersTab;
class PowerFightLeaderBoardTopButton;

namespace Alliances {
class AlliancePowerFightCache;
class AlliancePowerFightManager;
}  // namespace Alliances

/// Where the alliance stands in the power fight: the rank its place earns now with the rewards of the next better
/// rank, and two tabs: the alliances of any group, browsed group by group, and the members of the player's alliance
/// by the points they submitted.
class AlliancePowerFightLeaderBoardsDialog
    : public PowerFightTabbedDialogOf<PowerFightLeaderBoardTopButton, PowerFightLeaderBoardAlliancesTab,
                                      PowerFightLeaderBoardMembersTab> {
public:
    static void Describe(Engine::Type<AlliancePowerFightLeaderBoardsDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightCache>> cache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;

private:
    void ShowRank();
    void OnDataUpdated(const std::string& id);
    void OnRankRewards();

    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::GameObject> m_RankPart;
    Engine::Ref<Engine::Image> m_RankIcon;
    Engine::Ref<Engine::Text> m_RankName;
    Engine::Ref<Engine::Text> m_RewardsTitle;
    Engine::Ref<EventRewardCardsGui> m_Rewards;
    Engine::Ref<Engine::Button> m_RankRewardsButton;

    Engine::Ref<Alliances::AlliancePowerFightManager> m_Manager;
    Engine::Ref<Alliances::AlliancePowerFightCache> m_Cache;
    Engine::Ref<Tarnwick::Core::GUIReference<AlliancePowerFightRewardsDialog>> m_RankRewardsDialog;
    bool m_Connected = false;
};

}  // namespace Kelvo
