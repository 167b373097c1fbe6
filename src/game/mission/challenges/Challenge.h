#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

class IMission;
class MissionChallengeConfigRow;

/// One of a mission's three challenges, built from its row of the challenge table.
// TODO(mission): the challenge kinds track play; until then every challenge is finishing the mission.
class Challenge : public Engine::Object {
public:
    static void Describe(Engine::Type<Challenge>& type) { type.Name("Kelvo::Challenge"); }
    Challenge(IMission* mission, int32_t index, bool isHard) : m_Mission(mission), m_Index(index), m_IsHard(isHard) {}

    int32_t index() const { return m_Index; }
    bool isHard() const { return m_IsHard; }
    /// Earned in an earlier play, as the mission stores it.
    bool completed() const;

private:
    // The mission owns its challenges; this never outlives it.
    IMission* m_Mission = nullptr;
    int32_t m_Index = 0;
    bool m_IsHard = false;
};

/// The plain challenge: finish the mission.
class ChallengeFinishMission : public Challenge {
public:
    static void Describe(Engine::Type<ChallengeFinishMission>& type) {
        type.Name("Kelvo::ChallengeFinishMission").Base<Challenge>();
    }
    using Challenge::Challenge;
};

/// Makes the challenge a table row describes.
// TODO(mission): the challenge kinds by `challengeType`; until then every row gives the finish challenge.
class MissionChallengeParsing {
public:
    /// A missing row gives the finish challenge.
    static Engine::Ref<Challenge> CreateMissionChallenge(const Engine::Ref<MissionChallengeConfigRow>& row,
                                                         IMission* mission, int32_t index, bool isHard);
};

}  // namespace Kelvo
