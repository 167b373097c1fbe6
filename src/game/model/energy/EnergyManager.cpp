#include "game/model/energy/EnergyManager.h"

#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/energy/BuyEnergyAction.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(EnergyManager);

void EnergyManager::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                              Engine::Ref<Wallet> wallet, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                              Engine::Ref<PlayerManager> playerManager) {
    m_PlayerManager = std::move(playerManager);
    // The player manager may be constructed after this one, so its clock is looked up when read.
    if (m_PlayerManager) m_Data->SetClock([this] { return m_PlayerManager->serverTime()->currentTimeStamp(); });
    m_Data->Construct(std::move(configurationsModule));
    m_Wallet = std::move(wallet);
    m_ServerModule = std::move(serverModule);
}

Engine::Task<> EnergyManager::InitAsync() {
    // TODO(notifications): schedule the full-energy notification once the notification manager exists.
    if (m_PlayerManager) m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), 100);
    return GameManager::InitAsync();
}

void EnergyManager::DoUpdate() {
    const int32_t energy = m_Data->energyNumber();
    if (energy == m_EnergyNumber) return;
    const int32_t change = energy - m_EnergyNumber;
    m_EnergyNumber = energy;
    m_Data->FireEnergyChanged(change);
}

void EnergyManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) {
    if (result) ProcessPlayerData(result->playerData);
}

void EnergyManager::ProcessPlayerData(const Engine::Ref<DatabasePlayerData>& playerData) {
    if (playerData) m_Data->Load(playerData->energy);
}

void EnergyManager::AddEnergy(int32_t amount) {
    m_Data->AddEnergy(amount);
    m_EnergyNumber = m_Data->energyNumber();
}

void EnergyManager::SpendEnergy(int32_t costEnergy) {
    m_Data->SpendEnergy(costEnergy);
    m_EnergyNumber = m_Data->energyNumber();
}

void EnergyManager::BuyEnergyPack(int32_t price, const std::optional<std::string>& saleId) {
    m_Wallet->data()->SpendCurrency(CurrencyType::Hard, price, TransactionTag::EnergyPurchase);
    m_Data->CountPackBought();
    AddEnergy(m_Data->energyWithBonusAmount());
    // TODO(analytics): the "energy_buy" and feature-use events once analytics exist.
    auto action = Engine::New<BuyEnergyAction>(price, saleId);
    if (m_ServerModule)
        m_ServerModule
            ->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()))
            .Forget();
}

}  // namespace Kelvo
