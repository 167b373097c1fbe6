/*
 * Tracks the progress and result of a mission's challenges and turns them into stored flags. The
 * parsing functions build one slot per config row, and each challenge then counts towards its
 * row's target until the mission is won or the challenge has failed. The mission's own record is
 * asked as well, so a challenge earned before stays a success whatever happens in this run. At the
 * end the results become flags of 0 and 1, which are merged into the earlier record.
 */
#include "game/mission/challenges/Challenge.h"

#include <algorithm>

#include "engine/inject/Container.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/mission/challenges/ChallengeSimpleKinds.h"
#include "game/mission/challenges/ChallengesFactory.h"
#include "game/model/tables/missions/MissionChallengeConfig.h"
#include "game/modes/missions/IMission.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(Challenge);

Challenge::Challenge(Ref<MissionChallengeConfigRow> row, IMission* mission, int32_t index, bool isHard)
    : m_ConfigRow(std::move(row)), m_Mission(mission), m_ChallengeIndex(index), m_IsHard(isHard) {}

// Without a config row the targets are 0, which progress() and MissionWon treat in their own ways.
float Challenge::targetValue1() const { return m_ConfigRow ? m_ConfigRow->targetValue1() : 0; }
float Challenge::targetValue2() const { return m_ConfigRow ? m_ConfigRow->targetValue2() : 0; }

bool Challenge::completed() const {
    return m_Mission && m_Mission->GetChallengeComplete(m_ChallengeIndex, m_IsHard) == 1;
}

// An earlier completion outweighs a failure in this run.
bool Challenge::isSuccess() const { return completed() || (!m_Failed && m_Success); }

// A target of 0 gives 0 and so avoids the division; otherwise 3 of 4 gives 0.75, and counts past
// the target stay at 1.
float Challenge::progress() const {
    if (completed()) return 1;
    if (isSuccess()) return m_Failed ? 0 : 1;
    if (m_Failed || targetValue1() == 0) return 0;
    return std::clamp(m_CurrentProgress / targetValue1(), 0.0f, 1.0f);
}

void Challenge::Init(const ChallengeReferences&) { Reset(); }

// With a target of 0 winning is enough, as a progress of 0 already reaches it. A failed challenge
// gains nothing from the win.
void Challenge::MissionWon() {
    if (m_Failed) return;
    if (m_CurrentProgress >= targetValue1() || isSuccess()) m_Success = true;
}

void Challenge::Reset() {
    m_Failed = false;
    m_CurrentProgress = 0;
    m_Success = completed();
}

// A failed challenge goes on counting but cannot succeed. For one completed earlier m_Success may
// turn false here, yet isSuccess() still holds through completed().
void Challenge::CountUp() {
    m_CurrentProgress += 1;
    m_Success = !m_Failed && m_CurrentProgress >= targetValue1();
}

Tarnwick::Core::LocalizationModule* Challenge::Localization() {
    Ref<Engine::Object> found =
        Engine::Container::project().ResolveOne(typeid(Tarnwick::Core::LocalizationModule), true);
    return dynamic_cast<Tarnwick::Core::LocalizationModule*>(found.get());
}

std::string Challenge::Localized(const std::string& id, bool withTarget) const {
    Tarnwick::Core::LocalizationModule* localization = Localization();
    // Without a localization module the bare id serves as the text.
    if (!localization) return id;
    if (!withTarget) return localization->Localize(id);
    return localization->LocalizeFormat(id, {Tarnwick::Core::NumberFormatting::Format(targetValue1())});
}

// A target of 1 or less takes the singular text; both texts are given the target to fill in.
std::string Challenge::PluralText(const char* many, const char* one) const {
    return Localized(targetValue1() > 1 ? many : one, true);
}

Ref<Challenge> MissionChallengeParsing::CreateMissionChallenge(const Ref<MissionChallengeConfigRow>& row,
                                                               IMission* mission, int32_t index, bool isHard) {
    if (!row) return Engine::New<ChallengeFinishMission>(nullptr, mission, index, isHard);
    return ChallengesFactory::Create(row->challengeType(), row, mission, index, isHard);
}

// The first missing row becomes a finish-mission challenge, and later missing rows become empty
// slots so that it is not asked twice. If A is of another kind, the rows none, A, none give
// finish, A, empty. Empty slots stay in the list because the index of a challenge must match its
// row and its place in the mission's record.
std::vector<Ref<Challenge>> MissionChallengeParsing::CreateMissionChallenges(
    const std::vector<Ref<MissionChallengeConfigRow>>& rows, IMission* mission, bool isHard) {
    std::vector<Ref<Challenge>> challenges;
    bool finishAsked = false;
    for (const Ref<MissionChallengeConfigRow>& row : rows) {
        const auto index = static_cast<int32_t>(challenges.size());
        if (!row && finishAsked) {
            challenges.emplace_back();
            continue;
        }
        Ref<Challenge> challenge = CreateMissionChallenge(row, mission, index, isHard);
        if (challenge.As<ChallengeFinishMission>()) finishAsked = true;
        challenges.push_back(std::move(challenge));
    }
    return challenges;
}

// An empty slot counts as 0, which keeps the flags in line with the slots.
std::vector<int32_t> MissionChallengeParsing::ConvertChallengesToServerData(
    const std::vector<Ref<Challenge>>& challenges) {
    std::vector<int32_t> flags;
    flags.reserve(challenges.size());
    for (const Ref<Challenge>& challenge : challenges) flags.push_back(challenge && challenge->isSuccess() ? 1 : 0);
    return flags;
}

// Flags are set but never cleared, so a worse run takes nothing away: a stored 1, 0 and a new 0,
// 0, 1 give 1, 0, 1. Entries of a longer stored record beyond the new ones stay as they are.
std::vector<int32_t> MissionChallengeParsing::SetNewChallenges(const std::vector<int32_t>& newChallenges,
                                                               std::vector<int32_t> currentChallenges) {
    if (currentChallenges.empty()) return newChallenges;
    // A stored record may be shorter than the slots played: it grows rather than losing a new star.
    if (currentChallenges.size() < newChallenges.size()) currentChallenges.resize(newChallenges.size(), 0);
    for (size_t i = 0; i < newChallenges.size(); ++i)
        if (newChallenges[i] == 1) currentChallenges[i] = 1;
    return currentChallenges;
}

}  // namespace Kelvo
