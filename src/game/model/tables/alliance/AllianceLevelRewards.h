#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace Kelvo {

class AllianceLevelsConfigRow;
class DatabaseReward;

/// A level's rewards as the levels table writes them: the short form {"t": "gold" or "soft", "a": amount}, or a
/// full reward record; anything else is passed over. The server pays them and the level dialog shows them.
class AllianceLevelRewards {
public:
    static std::vector<Engine::Ref<DatabaseReward>> Of(const AllianceLevelsConfigRow& row);
};

}  // namespace Kelvo
