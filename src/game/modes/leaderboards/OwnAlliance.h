#pragma once
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"

namespace Kelvo {

namespace Alliances {
class AllianceManager;
}

/// The player's own alliance as the alliance leaderboards know it.
class OwnAlliance {
public:
    /// Its id; empty outside an alliance, or where the game has no alliances.
    static std::string IdOf(const Engine::Ref<Alliances::AllianceManager>& alliances);
    /// How its row shows it; none outside an alliance.
    static std::optional<AllianceLook> LookOf(const Engine::Ref<Alliances::AllianceManager>& alliances);
};

}  // namespace Kelvo
