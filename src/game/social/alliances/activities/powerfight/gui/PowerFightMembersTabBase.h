#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightMemberLeaderBoardRecordGui.h"
#include "game/social/alliances/gui/AllianceMembersBoardOf.h"

namespace Kelvo {

namespace Alliances {
class AlliancePowerFightManager;
}

/// A power-fight tab of the player's alliance's members by the points they submitted, the most first, the player
/// pinned below at the own place while the list does not show the player's row, and a loading look while there is
/// no list. The tab's own class says whose points they are and when the list is drawn again.
class PowerFightMembersTabBase : public Engine::Component {
public:
    using Members = AllianceMembersBoardOf<PowerFightMemberLeaderBoardRecordGui>::Members;

    static void Describe(Engine::Type<PowerFightMembersTabBase>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager);

protected:
    void Update() override;
    /// Lays the list out anew; `isPast` gives the points a member had when a fight ended.
    void Fill(const std::optional<Members>& members, bool isPast);
    /// Draws the rows again in place when the number of members is the same; gives false when the list must be
    /// laid out anew.
    bool Refresh(const std::optional<Members>& members, bool isPast);
    /// Every row back to the pool, the pinned row let go.
    void Empty();

    Engine::Ref<Alliances::AlliancePowerFightManager> m_Manager;

private:
    static AllianceMembersBoardOf<PowerFightMemberLeaderBoardRecordGui>::Init Draw(bool isPast);

    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<PowerFightMemberLeaderBoardRecordGui> m_Pinned;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    AllianceMembersBoardOf<PowerFightMemberLeaderBoardRecordGui> m_Board;
};

}  // namespace Kelvo
