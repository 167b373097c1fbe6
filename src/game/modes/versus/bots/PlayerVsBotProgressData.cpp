/*
 * Records the player's kill times during a match and turns stored series into times for a bot. A
 * recording runs from StartMissionRecording through the kill marks to EndMissionRecording, which
 * merges a complete run into the mission's record and saves it, or to a discard.
 * GenerateKillTimesFor then picks either that record or the shipped series and draws one time per
 * kill. The version number on both decides which is used.
 */
#include "game/modes/versus/bots/PlayerVsBotProgressData.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "game/modes/versus/bots/PlayerVsBotPreRecordedProgress.h"

namespace Kelvo::PVP {

KELVO_REGISTER(PlayerVsBotProgressData);

void PlayerVsBotProgressData::Initialize(Engine::Ref<PlayerVsBotPreRecordedProgress> preRecorded) {
    m_PreRecordedProgress = std::move(preRecorded);
    // The shipped data is checked against the same DataVersion that IsDataValid demands of the
    // stored record.
    if (m_PreRecordedProgress) m_PreRecordedProgress->Initialize(DataVersion);
    LoadSelf();
}

void PlayerVsBotProgressData::LoadSelf() {
    try {
        const auto stored = m_PersistenceModule ? m_PersistenceModule->Load<PlayerVsBotProgressDataRaw>()
                                                : Engine::Ref<PlayerVsBotProgressDataRaw>();
        // Nothing stored, as on a first start, gives a null record, which fails the check just as
        // another version does; both begin again with an empty record.
        if (!IsDataValid(stored)) return Reset();
        Load(stored);
    } catch (const std::exception& error) {
        Engine::Log::Error("#PVP# [Bot] the recorded progress could not be read: {}", error.what());
        Reset();
    }
}

void PlayerVsBotProgressData::Reset() {
    Engine::Log::Info("#PVP# [Bot] previosly recorded progress data was reseted");
    // A new record's dataVersion is 0, equal to DataVersion, so what is saved here passes
    // IsDataValid at the next load.
    Load(Engine::New<PlayerVsBotProgressDataRaw>());
    SaveSelf();
}

void PlayerVsBotProgressData::SaveSelf() {
    if (m_PersistenceModule) m_PersistenceModule->Save(raw());
}

void PlayerVsBotProgressData::StartMissionRecording(int32_t missionId, float startTime) {
    if (missionId < 0) {
        Engine::Log::Error(
            "mission progress for unknown pvp mission(id:{}) will not be recorded.\n Only missions added to configs "
            "are considered for the progress recording.",
            missionId);
        return;
    }
    // Replaces a recording still open, so kills of an unfinished match never mix with the new
    // one's.
    m_CurrentRecording = Recording{missionId, {}, startTime};
}

// Stores time since the start, not clock time: a start at 100 and a kill at 112.5 give 12.5.
// Without an open recording the call does nothing.
void PlayerVsBotProgressData::MarkKillTimeForCurrentRecording() {
    if (m_CurrentRecording)
        m_CurrentRecording->killTimes.push_back(Engine::Time::floatTime() - m_CurrentRecording->startTime);
}

// Undoes the latest mark whatever it was for, so it has to follow that zombie's own mark before
// another kill is marked.
void PlayerVsBotProgressData::RemoveKillTimeAfterZombieSurprise() {
    if (m_CurrentRecording && !m_CurrentRecording->killTimes.empty()) m_CurrentRecording->killTimes.pop_back();
}

Engine::Ref<MissionKillTimesRecord> PlayerVsBotProgressData::ShippedSeries(int32_t missionId) const {
    if (!m_PreRecordedProgress || !m_PreRecordedProgress->data()) return {};
    const auto& shipped = m_PreRecordedProgress->data()->recordings;
    const auto found = shipped.find(missionId);
    return found == shipped.end() ? nullptr : found->second;
}

void PlayerVsBotProgressData::EndMissionRecording(int32_t requiredKillCount) {
    if (!m_CurrentRecording) return;
    const Recording run = std::move(*m_CurrentRecording);
    // Moving the value out leaves the optional filled, so it is cleared here, ahead of the checks:
    // a rejected run is dropped too, and a second call finds nothing to end.
    m_CurrentRecording.reset();
    // A win by the opponent's death or forfeit may come before the mission's kills are done: such a run says
    // nothing of how fast the mission is cleared, and an early last kill would pass for the best run.
    if (requiredKillCount <= 0 || run.killTimes.size() != static_cast<size_t>(requiredKillCount)) return;
    const auto shipped = ShippedSeries(run.missionId);
    const int32_t version = shipped ? shipped->version : 0;
    // Indexing adds a null entry for a mission without a record; the else branch below fills it.
    auto& own = rawData().recordings[run.missionId];
    if (own && HoldsKills(*own, run.killTimes.size())) {
        // Takes on the shipped series' current version, so GenerateKillTimesFor goes on choosing
        // the player's own record over it.
        own->version = version;
        // Runs are ranked by their last kill alone and kept whole. With best ending at 40 and
        // worst at 60, a run ending at 35 becomes the best, one at 70 the worst, and one at 50
        // changes neither.
        if (run.killTimes.back() < own->best.back()) {
            own->best = run.killTimes;
            Engine::Log::Info(" [Bot] the best progress of pvp mission (id:{}) mission was updated", run.missionId);
        } else if (run.killTimes.back() > own->worst.back()) {
            own->worst = run.killTimes;
            Engine::Log::Info(" [Bot] the worst progress of pvp mission (id:{}) mission was updated", run.missionId);
        }
    } else {
        // A first run, or series of another kill count (the mission's requirement changed): both start anew.
        Engine::Log::Info(" [Bot] the initial progress of pvp mission (id:{}) mission was set", run.missionId);
        own = Engine::New<MissionKillTimesRecord>();
        own->version = version;
        own->best = own->worst = run.killTimes;
    }
    SaveSelf();
}

std::optional<std::vector<float>> PlayerVsBotProgressData::GenerateKillTimesFor(int32_t missionId,
                                                                                int32_t requiredKillCount) {
    // A negative count becomes 0 before the cast, which would otherwise make it a huge size.
    const size_t kills = static_cast<size_t>(std::max(requiredKillCount, 0));
    auto& recordings = rawData().recordings;
    auto own = recordings.count(missionId) ? recordings.at(missionId) : nullptr;
    if (own && !HoldsKills(*own, kills)) {
        Engine::Log::Info(
            "#PVP# [Bot] pvp mission(id:{}) requires different killcount compared to runtime "
            "prerecordings.",
            missionId);
        recordings.erase(missionId);
        return std::nullopt;
    }
    Engine::Ref<MissionKillTimesRecord> series = own;
    const auto shipped = ShippedSeries(missionId);
    // Shipped times win only when strictly newer or when the player has none: own version 2 gives
    // way to shipped 3, but an own 3 is kept.
    if (shipped && HoldsKills(*shipped, kills) && (!own || own->version < shipped->version)) {
        series = shipped;
        if (own) recordings.erase(missionId);
    }
    if (!series || kills == 0) {
        Engine::Log::Info("#PVP# [Bot] pvp mission(id:{}) has no prerecordings.", missionId);
        return std::nullopt;
    }
    std::vector<float> times(kills);
    for (size_t i = 0; i < kills; ++i) {
        // The best run may be slower at a single kill, so the bounds are sorted per kill: best {5,
        // 20} and worst {4, 30} give a first time from 4 to 5 and a second from 20 to 30.
        const float low = std::min(series->best[i], series->worst[i]);
        const float high = std::max(series->best[i], series->worst[i]);
        times[i] = random().Range(low, high);
    }
    return times;
}

}  // namespace Kelvo::PVP
