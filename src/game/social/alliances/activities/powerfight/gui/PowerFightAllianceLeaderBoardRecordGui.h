#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/social/alliances/gui/AllianceBoardRowGui.h"

namespace Kelvo {

class PowerFightLeaderBoardAlliance;

namespace Alliances {
class PowerFightRank;
}

/// One alliance of a power-fight board: the place on its rank's plate, the alliance's emblem, name with tag and
/// points, the rank's rim and gradient, and the player's own alliance lit. The own alliance's row opens the
/// alliance's page.
class PowerFightAllianceLeaderBoardRecordGui : public AllianceBoardRowGui {
public:
    static void Describe(Engine::Type<PowerFightAllianceLeaderBoardRecordGui>& type);

    /// `rank` is the rank of the place; none leaves the look as it is.
    void Initialize(int32_t position, const Engine::Ref<PowerFightLeaderBoardAlliance>& alliance,
                    const Engine::Ref<Alliances::PowerFightRank>& rank);

protected:
    bool rivalsHavePages() const override { return true; }
};

}  // namespace Kelvo
