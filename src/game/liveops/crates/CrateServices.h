#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class GameRewardParsing;
class HeroManager;
class WalletData;

/// The running arena as its crate sees it: the heroes it favours.
struct RunningArena {
    ElementType element = ElementType::None;
    WeaponType weaponType = WeaponType::None;
};

/// What every crate kind reads besides its rows: the server's clock, the player's tutorials, the roster, the wallet
/// and the texts. The crates data fills it from the scene's managers; a test fills it by hand.
struct CrateServices {
    /// Seconds since 1970 on the server's clock.
    std::function<double()> now;
    /// The player's next midnight on the server's clock, in seconds since 1970.
    std::function<int64_t()> nextMidnight;
    std::function<bool()> allTutorialsComplete;
    /// The crate type of the running event cycle's faction while the events are open; empty otherwise, and in a
    /// test.
    std::function<std::string()> eventCrateId;
    /// Seconds the running event cycle has left.
    std::function<int64_t()> eventCycleRemaining;
    /// The arena running now; none while none runs, and in a test unless set.
    std::function<std::optional<RunningArena>()> runningArena;
    Engine::Ref<WalletData> wallet;
    Engine::Ref<GameRewardParsing> rewardParsing;
    /// Absent in a test; the bonus heroes then stay empty.
    Engine::Ref<HeroManager> heroManager;
    /// Absent in a test; texts are then their ids.
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization;

    std::string Localize(const std::string& id) const;
};

}  // namespace Kelvo
