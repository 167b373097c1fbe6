#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/module/ServerModule.h"
#include "game/model/data/core/EnergyData.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ServerModule;
}

namespace Kelvo {

class DatabasePlayerData;
class PlayerManager;

/// Owns the energy model, feeds it from every player-data reply, buys packs, and reports every regenerated point
/// the frame it arrives.
class EnergyManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<EnergyManager>& type) {
        type.Name("Kelvo::EnergyManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule, Engine::Ref<Wallet> wallet,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<PlayerManager> playerManager = {});

    /// Joins the player manager's data hub.
    Engine::Task<> InitAsync() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) override;
    void DoUpdate() override;
    /// Takes the reply's "energy" section; a missing section changes nothing.
    void ProcessPlayerData(const Engine::Ref<DatabasePlayerData>& playerData);

    void AddEnergy(int32_t amount);
    void SpendEnergy(int32_t costEnergy);
    /// Buys one pack for `price` hard currency, which the caller has checked, and tells the server.
    void BuyEnergyPack(int32_t price, const std::optional<std::string>& saleId);

    const Engine::Ref<EnergyData>& data() const { return m_Data; }

private:
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<EnergyData> m_Data = Engine::New<EnergyData>();
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    int32_t m_EnergyNumber = 0;
};

}  // namespace Kelvo
