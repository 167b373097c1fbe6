#pragma once
#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/data/core/CardsData.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Kelvo {

class DatabasePlayerData;
class PlayerManager;
class HeroManager;

/// Owns the card data and feeds it from every player-data reply, before the other data managers: the heroes
/// read their cards as they are built.
class CardInventory : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<CardInventory>& type) {
        type.Name("Kelvo::CardInventory").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Ref<PlayerManager> playerManager = {}, Engine::Ref<HeroManager> heroManager = {});

    /// Joins the player manager's data hub ahead of the other managers.
    Engine::Task<> InitAsync() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) override;
    /// Takes the reply's "cards" section; a reply without player data changes nothing.
    void ProcessPlayerData(const Engine::Ref<DatabasePlayerData>& playerData);

    const Engine::Ref<CardsData>& data() const { return m_Data; }

private:
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<CardsData> m_Data = Engine::New<CardsData>();
};

}  // namespace Kelvo
