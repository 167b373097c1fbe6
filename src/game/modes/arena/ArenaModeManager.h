#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/actions/DatabaseResultObject.h"
#include "framework/server/actions/ServerAction.h"
#include "game/model/data/competition/FreeEntries.h"
#include "game/modes/arena/ArenaBracket.h"
#include "game/modes/arena/ArenaRank.h"
#include "game/modes/arena/LeaderBoardLimit.h"
#include "game/modes/leaderboards/ArenaLeaderBoardPlayer.h"
#include "game/start/data/IKelvoDataManager.h"
#include "game/start/events/MissionLoadingEvents.h"
#include "game/start/login/PlayerManager.h"

namespace Tarnwick::Core {
class LocalizationModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameRewardParsing;
class MissionManager;

/// What both arena modes' managers share: they own their mode's data and feed it, and its leaderboard's size, from
/// every player-data reply.
template <class TData, class TTextTable>
class ArenaModeManagerOf : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    /// The collaborators both modes' managers share; the server, mission and reward services may be missing.
    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<Tarnwick::Core::ConfigurationsModule> tables,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<MissionManager> missionManager,
                   Engine::Ref<GameRewardParsing> rewardParsing) {
        m_Player = std::move(playerManager);
        m_Tables = std::move(tables);
        m_ServerModule = std::move(serverModule);
        m_MissionManager = std::move(missionManager);
        m_RewardParsing = std::move(rewardParsing);
    }

    Engine::Task<> InitAsync() override {
        m_Player->AddDataObject(Engine::Ref<IKelvoDataManager>(this), dataOrder());
        co_await GameManager::InitAsync();
    }
    /// What a reply lacks stays.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override {
        if (!reply) return;
        // The server may change the tables with any reply.
        m_Data->SetMaxLeaderBoardPlayers(
            LeaderBoardLimit<TTextTable>(*m_Tables, textTableName(), m_Data->maxLeaderBoardPlayers()));
        m_Data->SetFreeEntryRule(freeEntryRule());
        Feed(*reply);
    }

    const Engine::Ref<TData>& data() const { return m_Data; }
    /// The player's bracket, whose leaderboard holds the player's row.
    virtual int32_t bracketIndex() const = 0;
    /// The running mode's brackets, the fallback one for a day sent without any; built afresh whenever the data's
    /// brackets change, none while the mode does not run.
    const ArenaBracket::List& brackets() const {
        auto raws = runningRawBrackets();
        if (raws != m_BracketsBuiltFrom) {
            m_Brackets = ArenaBracket::Of(m_RankContext, raws);
            m_BracketsBuiltFrom = std::move(raws);
        }
        return m_Brackets;
    }
    /// The player's bracket, held to the brackets there are; none while the mode does not run.
    Engine::Ref<ArenaBracket> currentBracket() const {
        const auto& all = brackets();
        if (all.empty()) return {};
        return all[static_cast<size_t>(std::clamp(bracketIndex(), 0, static_cast<int32_t>(all.size()) - 1))];
    }
    /// The ranks of the player's bracket, best first; none while the mode does not run.
    const ArenaRank::Ranks& ranks() const {
        static const ArenaRank::Ranks kNone;
        const auto bracket = currentBracket();
        return bracket ? bracket->ranks() : kNone;
    }
    /// The rank a leaderboard row holds on its bracket's board; none for a bracket the mode does not run and for a
    /// place no rank holds.
    Engine::Ref<ArenaRank> GetArenaRank(const ArenaLeaderBoardPlayer& row) const {
        const auto& all = brackets();
        const int32_t index = row.bracketIndex();
        if (index < 0 || static_cast<size_t>(index) >= all.size()) return {};
        return all[static_cast<size_t>(index)]->RankAt(row.position());
    }

protected:
    /// The ranks read their places from the mode's leaderboard cache, and name themselves in the player's language.
    template <class TCache>
    void ReadRanksFrom(const Engine::Ref<TCache>& cache, Engine::Ref<Tarnwick::Core::LocalizationModule> localization) {
        const Engine::Weak<TCache> boards(cache);
        const Engine::Weak<ArenaModeManagerOf> self(this);
        auto read = std::make_shared<ArenaRank::Boards>();
        read->count = [boards](int32_t bracket) {
            const auto held = boards.Lock();
            return held ? held->GetCount(std::to_string(bracket)) : int64_t{0};
        };
        read->position = [boards](int32_t bracket) {
            const auto held = boards.Lock();
            return held ? held->GetPosition(std::to_string(bracket)) : 0;
        };
        read->ownBracket = [self] {
            const auto manager = self.Lock();
            return manager ? manager->bracketIndex() : -1;
        };
        m_RankContext = {std::move(read), std::move(localization), m_RewardParsing};
        m_BracketsBuiltFrom.clear();
        m_Brackets.clear();
    }
    virtual int32_t dataOrder() const = 0;
    virtual std::string textTableName() const = 0;
    /// Takes the mode's definition and the player's record from a reply.
    virtual void Feed(const GetKelvoDataResult& reply) = 0;
    /// How the mode's free entries refill, as its tables say.
    virtual FreeEntries freeEntryRule() const = 0;
    /// The server's result code of a request's reply, for the log; -1 for a request that got no reply.
    static int32_t ResultCode(const Tarnwick::Core::ServerAction& action) {
        const auto reply = action.dataBaseResultObject();
        return reply ? static_cast<int32_t>(reply->id) : -1;
    }
    /// Tells the loading screen of a run: `MissionLoadingStartedEvent` once its map is here, and
    /// `MissionLoadingFailedEvent` when the server then refused it.
    template <class TEvent>
    void Announce(const Engine::Ref<IMission>& mission) {
        auto event = Engine::New<TEvent>();
        event->mission = mission;
        eventAggregator().Publish(event);
    }

    Engine::Ref<TData> m_Data = Engine::New<TData>();
    Engine::Ref<PlayerManager> m_Player;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Tables;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<GameRewardParsing> m_RewardParsing;

private:
    using RawBrackets = std::vector<Engine::Ref<ArenaBracketDataRaw>>;
    /// The data's brackets while the mode runs; a running day sent without any has the one fallback bracket.
    RawBrackets runningRawBrackets() const {
        const auto* running = m_Data->runningBrackets();
        if (!running) return {};
        if (!running->empty()) return *running;
        if (!m_FallbackBracket) m_FallbackBracket = m_Data->currentBracket();
        return m_FallbackBracket ? RawBrackets{m_FallbackBracket} : RawBrackets{};
    }

    ArenaRank::Context m_RankContext;
    mutable RawBrackets m_BracketsBuiltFrom;
    mutable ArenaBracket::List m_Brackets;
    mutable Engine::Ref<ArenaBracketDataRaw> m_FallbackBracket;
};

}  // namespace Kelvo
