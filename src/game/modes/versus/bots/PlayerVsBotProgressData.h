#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/modes/versus/bots/PlayerVsBotProgressDataRaw.h"

namespace Tarnwick::Core {
class PersistenceModule;
}

namespace Kelvo::PVP {

class PlayerVsBotPreRecordedProgress;

/// The kill times versus bots replay: for each versus mission the fastest and the slowest complete run, from the
/// series shipped with the game and from the player's own won matches, which the device keeps.
class PlayerVsBotProgressData
    : public Tarnwick::Core::DataAccessObject<PlayerVsBotProgressData, PlayerVsBotProgressDataRaw> {
public:
    static void Describe(Engine::Type<PlayerVsBotProgressData>& type) {
        type.Name("Kelvo::PVP::PlayerVsBotProgressData");
    }
    static constexpr uint32_t DataVersion = 0;

    void Construct(Engine::Ref<Tarnwick::Core::PersistenceModule> persistence) {
        m_PersistenceModule = std::move(persistence);
    }
    /// Keeps the shipped series, then reads the player's own.
    void Initialize(Engine::Ref<PlayerVsBotPreRecordedProgress> preRecorded);
    void LoadSelf();
    void Reset();
    void SaveSelf();

    /// A new recording of the player's kills, on the game clock from `startTime`; a mission outside the table
    /// (a negative id) is not recorded.
    void StartMissionRecording(int32_t missionId, float startTime);
    void MarkKillTimeForCurrentRecording();
    /// A zombie the opponent sent was a kill beyond the mission's own: the last kill time goes.
    void RemoveKillTimeAfterZombieSurprise();
    /// Keeps a won run that cleared exactly the mission's required kills as its best or worst run.
    void EndMissionRecording(int32_t requiredKillCount);
    void DiscardMissionRecording() { m_CurrentRecording.reset(); }

    /// A bot's time for each of the mission's kills, between the best and the worst run's; none without series of
    /// that many kills.
    std::optional<std::vector<float>> GenerateKillTimesFor(int32_t missionId, int32_t requiredKillCount);
    void SetRandom(Engine::Random* random) { m_Random = random; }

    static bool IsDataValid(const Engine::Ref<PlayerVsBotProgressDataRaw>& record) {
        return record && record->dataVersion == DataVersion;
    }

    /// The developer's recording mode, in which matches against bots are played to record their kill times and
    /// count for no player; nothing in the game's own flows sets it.
    bool isSavingOnDevice = false;

private:
    struct Recording {
        int32_t missionId = 0;
        std::vector<float> killTimes;
        float startTime = 0;
    };
    Engine::Ref<MissionKillTimesRecord> ShippedSeries(int32_t missionId) const;
    static bool HoldsKills(const MissionKillTimesRecord& record, size_t kills) {
        return record.best.size() == kills && record.worst.size() == kills;
    }
    Engine::Random& random() { return m_Random ? *m_Random : Engine::Random::Shared(); }

    Engine::Ref<Tarnwick::Core::PersistenceModule> m_PersistenceModule;
    Engine::Ref<PlayerVsBotPreRecordedProgress> m_PreRecordedProgress;
    std::optional<Recording> m_CurrentRecording;
    Engine::Random* m_Random = nullptr;
};

}  // namespace Kelvo::PVP
