#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/data/competition/PlayerVsPlayerData.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {
class BackgroundDataUpdater;
class GameRewardParsing;
class Hero;
class HeroManager;
class HeroUnlockedEvent;
class PlayerManager;
class PlayerVsPlayerBracketsConfigRow;
class VipManager;
}  // namespace Kelvo

namespace Kelvo::PVP {

/// The versus service: it owns the versus data, feeds it from every player-data reply, reloads the versus day
/// once it has ended, and holds the rules the versus screens and matches share.
// TODO(versus): the opponent search, the match's start and end and the versus missions.
class PlayerVsPlayerManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<PlayerVsPlayerManager>& type) {
        type.Name("Kelvo::PVP::PlayerVsPlayerManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<HeroManager> heroManager, Engine::Ref<GameRewardParsing> rewardParsing,
                   Engine::Ref<VipManager> vipManager, Engine::Ref<Tarnwick::Core::ServerModule> serverModule);

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    /// Takes the reply's versus day first, then the player's versus record; a reply without them changes nothing.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    /// The first row of the bracket table whose `maxPower` exceeds the team's power; the first row when none does,
    /// none without the table.
    Engine::Ref<PlayerVsPlayerBracketsConfigRow> GetCurrentBracketRow(int32_t teamPower) const;

    /// Set once during start-up.
    const Engine::Ref<PlayerVsPlayerData>& data() const { return m_Data; }
    /// The player's heroes for the next match, leader first.
    const std::vector<Engine::Ref<Hero>>& selectedHeroes() const { return m_SelectedHeroes; }
    void SetHeroes(std::vector<Engine::Ref<Hero>> heroes) { m_SelectedHeroes = std::move(heroes); }
    /// True while the versus day is being reloaded in the background.
    bool isMultiplayerDataLoading() const;

private:
    /// Takes the new versus day once the last one has ended.
    Engine::Task<> GetNewMultiplayerDay();
    void OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>& unlocked);

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<PlayerVsPlayerData> m_Data;
    Engine::Ref<BackgroundDataUpdater> m_BackgroundUpdater;
    std::vector<Engine::Ref<Hero>> m_SelectedHeroes;
};

}  // namespace Kelvo::PVP
