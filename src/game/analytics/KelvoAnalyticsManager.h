#pragma once
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/data/core/AnalyticsData.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Kelvo {

class PlayerManager;

/// Owns the player's analytics counters, fed from every player-data reply: the store purchases and their times
/// that the shop's first-purchase bonuses read.
// TODO(analytics): the reports of the game's events; until then it only keeps the counters.
class KelvoAnalyticsManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<KelvoAnalyticsManager>& type) {
        type.Name("Kelvo::KelvoAnalyticsManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<PlayerManager>> playerManager) {
        m_PlayerManager = std::move(playerManager.value);
    }

    Engine::Task<> InitAsync() override;
    /// Takes the reply's "analyticsData"; a reply without one changes nothing.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    const Engine::Ref<AnalyticsData>& data() const { return m_Data; }

private:
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<AnalyticsData> m_Data = Engine::New<AnalyticsData>();
};

}  // namespace Kelvo
