#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/data/core/EnemyIntroData.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Kelvo {

class PlayerManager;

/// The player's introductions: the set the server keeps, loaded afresh from each player-data reply, and the
/// names introduced since the last end-of-mission request, which that request reports.
class EnemyIntroductionManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<EnemyIntroductionManager>& type) {
        type.Name("Kelvo::EnemyIntroductionManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<PlayerManager>> playerManager);

    Engine::Task<> InitAsync() override;
    /// A reply without the section leaves the set as it was.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    const Engine::Ref<EnemyIntroData>& data() const { return m_Data; }
    /// In the order of introduction, repeats kept.
    const std::vector<std::string>& recentIntroductions() const { return m_RecentIntroductions; }
    void AddEnemy(const std::string& name) { m_RecentIntroductions.push_back(name); }
    /// After the end-of-mission reply that carried the list has been handled.
    void ClearEnemies() { m_RecentIntroductions.clear(); }

private:
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<EnemyIntroData> m_Data = Engine::New<EnemyIntroData>();
    std::vector<std::string> m_RecentIntroductions;
};

}  // namespace Kelvo
