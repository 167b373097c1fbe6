#pragma once
#include <string>

#include "game/mission/challenges/Challenge.h"

namespace Kelvo {

/// Builds the challenge kind a table row names by its key.
class ChallengesFactory {
public:
    /// The kind of the key made from the row; none, logged, for a key it does not know.
    static Engine::Ref<Challenge> Create(const std::string& challengeType,
                                         const Engine::Ref<MissionChallengeConfigRow>& configRow, IMission* mission,
                                         int32_t challengeIndex, bool isHard);
    /// Every key it knows.
    static std::vector<std::string> keys();
};

}  // namespace Kelvo
