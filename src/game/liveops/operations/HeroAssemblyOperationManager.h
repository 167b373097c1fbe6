#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class AssetsLoader;
class ConfigurationsModule;
class IGetDataServerAction;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ElementGauge;
class GameReward;
class GameRewardParsing;
class HeroAssemblyOperationData;
class HeroManager;
class PlayerManager;

/// The hero-assembly operation: loaded from every player-data reply, its gauges' claims and the grand reward's
/// choice sent to the server, which pays them from its own record; it tells when the operation ends.
class HeroAssemblyOperationManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<HeroAssemblyOperationManager>& type) {
        type.Name("Kelvo::HeroAssemblyOperationManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<GameRewardParsing> parsing, Engine::Ref<HeroManager> heroManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader);

    Engine::Task<> InitAsync() override;
    /// Takes the reply's "heroAssemblyData"; a reply without it keeps the operation.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;
    void Dispose() override;

    /// The gauge's gold, for the reward dialog to grant: a reward of its own at each claim, since a reward the
    /// dialog granted once is never granted again.
    Engine::Ref<GameReward> ClaimGaugeRewardAction(const Engine::Ref<ElementGauge>& gauge);
    /// The cards of the chosen gauge's hero, for the reward dialog to grant.
    Engine::Ref<GameReward> ClaimGrandRewardAction(const Engine::Ref<ElementGauge>& gauge);
    void SeenOperation();
    /// A gauge that was not full counted a new hero.
    void UpdatedGauge(const ElementGauge& gauge);
    /// The featured heroes' pictures while the operation runs.
    std::vector<std::string> GetDependencies() const;
    Engine::Task<bool> PreDownloadGuiAssets();

    const Engine::Ref<HeroAssemblyOperationData>& data() const { return m_Data; }

    Engine::Event<> GaugeWasCompleted;
    Engine::Event<> GaugeRewardWasClaimed;
    Engine::Event<> GrandRewardWasClaimed;
    Engine::Event<> OperationWasSeen;
    Engine::Event<> OperationEnded;

private:
    void OnPlayerDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    Engine::Task<> WaitForEnd(Engine::CancellationToken token);

    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<GameRewardParsing> m_Parsing;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;
    Engine::Ref<HeroAssemblyOperationData> m_Data;
    std::optional<Engine::CancellationSource> m_CancellationTokenSource;
};

}  // namespace Kelvo
