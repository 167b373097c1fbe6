#pragma once
#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/data/core/WalletData.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Kelvo {

class DatabasePlayerData;
class PlayerManager;

/// Owns the wallet's data and feeds it from every player-data reply. It sends nothing itself: whoever changes a
/// balance sends the matching request.
class Wallet : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<Wallet>& type) { type.Name("Kelvo::Wallet").Base<Tarnwick::Core::GameManager>(); }

    void Construct(Engine::Ref<PlayerManager> playerManager) { m_PlayerManager = std::move(playerManager); }

    /// Joins the player manager's data hub.
    Engine::Task<> InitAsync() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) override;
    /// Takes the reply's "wallet" section; a reply without player data changes nothing.
    void ProcessPlayerData(const Engine::Ref<DatabasePlayerData>& playerData);

    /// Other features read and change balances only through it.
    const Engine::Ref<WalletData>& data() const { return m_Data; }

private:
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<WalletData> m_Data = Engine::New<WalletData>();
};

}  // namespace Kelvo
