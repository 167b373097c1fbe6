#include "game/mission/challenges/Challenge.h"

#include "game/modes/missions/IMission.h"

namespace Kelvo {

KELVO_REGISTER(Challenge);
KELVO_REGISTER(ChallengeFinishMission);

bool Challenge::completed() const { return m_Mission && m_Mission->GetChallengeComplete(m_Index, m_IsHard) == 1; }

Engine::Ref<Challenge> MissionChallengeParsing::CreateMissionChallenge(const Engine::Ref<MissionChallengeConfigRow>&,
                                                                       IMission* mission, int32_t index, bool isHard) {
    return Engine::New<ChallengeFinishMission>(mission, index, isHard);
}

}  // namespace Kelvo
