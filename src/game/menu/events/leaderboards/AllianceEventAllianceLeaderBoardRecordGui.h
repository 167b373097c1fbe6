#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/social/alliances/gui/AllianceBoardRowGui.h"

namespace Kelvo {

class EventLeaderBoardAlliance;
namespace RegularEvents {
class AllianceRegularEvent;
}

/// One row of an alliance event's alliances board: the place on its band's plate, the alliance's emblem, name with
/// tag and points, the band's rim and gradient, and the player's own alliance lit. The own alliance's row opens the
/// alliance's page.
class AllianceEventAllianceLeaderBoardRecordGui : public AllianceBoardRowGui {
public:
    static void Describe(Engine::Type<AllianceEventAllianceLeaderBoardRecordGui>& type);

    void Initialize(int32_t position, int64_t count, const Engine::Ref<EventLeaderBoardAlliance>& row,
                    const RegularEvents::AllianceRegularEvent& event);
};

}  // namespace Kelvo
