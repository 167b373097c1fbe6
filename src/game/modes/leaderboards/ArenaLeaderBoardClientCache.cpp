/*
 * Keeps the brackets of the regular and the holiday arena through one template instantiated for
 * both kinds. Server replies arrive over the event bus, are joined and numbered as raw rows,
 * turned into records and stored under the bracket index written as a string, which is also the
 * key screens read by. The end of a run can store the player's neighbourhood directly, without a
 * request. A changed name or portrait rewrites the player's stored row, while fresh player data or
 * a finished run of the same kind clears the cache. Construct must run before InitAsync, which
 * subscribes through the stored managers.
 */
#include "game/modes/leaderboards/ArenaLeaderBoardClientCache.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <type_traits>

#include "framework/core/formatting/NumberTools.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/ArenaMissionBase.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/arena/HolidayArenaMission.h"
#include "game/modes/leaderboards/CurrentPlayerRow.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/leaderboards/LeaderboardActions.h"

namespace Kelvo {

KELVO_REGISTER(ArenaLeaderBoardClientCache);
KELVO_REGISTER(HolidayArenaLeaderBoardClientCache);

void ArenaLeaderBoardClientCache::Describe(Engine::Type<ArenaLeaderBoardClientCache>& type) {
    // The injected Construct is inherited from the template, so a change to its parameters affects
    // both registered classes.
    type.Name("Kelvo::ArenaLeaderBoardClientCache")
        .Base<Tarnwick::Core::GameManager>()
        .Injection(&ArenaLeaderBoardClientCacheOf::Construct);
}

void HolidayArenaLeaderBoardClientCache::Describe(Engine::Type<HolidayArenaLeaderBoardClientCache>& type) {
    type.Name("Kelvo::HolidayArenaLeaderBoardClientCache")
        .Base<Tarnwick::Core::GameManager>()
        .Injection(&ArenaLeaderBoardClientCacheOf::Construct);
}

namespace {

// The two overloads let the shared template ask either kind's data for the own bracket, although
// the getters have different names.
int32_t OwnBracketIndex(const ArenaData& data) { return data.leaderBoardIndex(); }
int32_t OwnBracketIndex(const HolidayArena::HolidayArenaData& data) { return data.bracketIndex(); }

/// Gives each row of a list of `n` converted at second `now` its own time before `now`, rising down the list,
/// so that rows of equal score keep the server's order.
template <class Raw>
void LadderUpdateTimes(const std::vector<Engine::Ref<Raw>>& rows, int64_t now) {
    const auto n = static_cast<int64_t>(rows.size());
    // With three rows and `now` = 100 the times are 96, 97 and 98, so even the last row stays
    // older than `now`.
    for (int64_t i = 0; i < n; ++i) rows[static_cast<size_t>(i)]->updateTime = now - (n + 1) + i;
}

template <class Raw>
int64_t IndexOfPlayer(const std::vector<Engine::Ref<Raw>>& rows, const std::string& playerId) {
    // The result is signed because callers tell a missing player by -1, and also subtract the
    // index from a position.
    auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row->playerId == playerId; });
    return found == rows.end() ? -1 : found - rows.begin();
}

}  // namespace

template <class Board>
void ArenaLeaderBoardClientCacheOf<Board>::Construct(Engine::Ref<PlayerManager> playerManager,
                                                     Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                                     Engine::Ref<typename Board::Manager> arenaManager,
                                                     Engine::Ref<PlayerDetailManager> playerDetailManager,
                                                     Engine::Ref<PreloadedNameCharactersManager> preloadedNames,
                                                     Engine::Ref<HeroManager> heroManager) {
    // The base class depends on Board, so its members are found only through `this->`; the cache's
    // own members need no such prefix.
    this->m_PlayerManager = std::move(playerManager);
    this->m_ServerModule = std::move(serverModule);
    this->m_PreloadedNameCharactersManager = std::move(preloadedNames);
    m_ArenaManager = std::move(arenaManager);
    m_PlayerDetailManager = std::move(playerDetailManager);
    m_HeroManager = std::move(heroManager);
}

template <class Board>
Engine::Task<> ArenaLeaderBoardClientCacheOf<Board>::InitAsync() {
    // The bus subscriptions come before the wait below, so a reply or a mission end that arrives
    // meanwhile is still handled. They are handed to the disposables, unlike the data events
    // further down, which Dispose removes by hand.
    auto& bus = this->eventAggregator();
    this->disposables().Add(
        bus.template Subscribe<typename Board::Action>(this, &ArenaLeaderBoardClientCacheOf::OnLeaderboard));
    this->disposables().Add(bus.template Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, &ArenaLeaderBoardClientCacheOf::OnPlayerData));
    this->disposables().Add(
        bus.template Subscribe<MissionEndedEvent>(this, &ArenaLeaderBoardClientCacheOf::OnMissionEnded));
    // The detail manager's data is touched only after its initialisation has finished, because the
    // next line dereferences it.
    co_await m_PlayerDetailManager->waitForInit();
    m_PlayerDetailManager->data()->NameChanged.Add(this, &ArenaLeaderBoardClientCacheOf::OnLookChanged);
    this->m_PlayerManager->portraitsData()->PortraitChanged.Add(this, &ArenaLeaderBoardClientCacheOf::OnLookChanged);
    // Only the regular board listens for its arena data being loaded. Dispose repeats the same
    // condition, and the two must stay in step.
    if constexpr (std::is_same_v<Board, RegularArenaBoard>)
        m_ArenaManager->data()->DataLoaded.Add(this, [this] { this->ClearCache(); });
    co_await Base::InitAsync();
}

template <class Board>
void ArenaLeaderBoardClientCacheOf<Board>::Dispose() {
    Base::Dispose();
    // Each manager and its data are checked first, since disposal may come before Construct or
    // before the data exists. Every handler added to a data event in InitAsync needs its
    // counterpart here, or the event would keep calling a disposed cache.
    if (m_PlayerDetailManager && m_PlayerDetailManager->data())
        m_PlayerDetailManager->data()->NameChanged.RemoveAll(this);
    if (this->m_PlayerManager && this->m_PlayerManager->portraitsData())
        this->m_PlayerManager->portraitsData()->PortraitChanged.RemoveAll(this);
    if constexpr (std::is_same_v<Board, RegularArenaBoard>)
        if (m_ArenaManager && m_ArenaManager->data()) m_ArenaManager->data()->DataLoaded.RemoveAll(this);
}

template <class Board>
std::string ArenaLeaderBoardClientCacheOf<Board>::ownBracketId() const {
    // The index is read from the arena data at each call, so the id follows the player into
    // another bracket. Index 3 gives "3", the same form GetData builds its key in.
    return std::to_string(OwnBracketIndex(*m_ArenaManager->data()));
}

template <class Board>
const std::string& ArenaLeaderBoardClientCacheOf<Board>::playerId() const {
    return this->m_PlayerManager->data()->playerId();
}

template <class Board>
std::shared_ptr<std::vector<Engine::Ref<typename Board::Record>>> ArenaLeaderBoardClientCacheOf<Board>::GetData(
    int32_t bracketIndex, bool limited) {
    auto bracket = this->GetDataFromCache(std::to_string(bracketIndex));
    // A null result means that no bracket is available, whereas an empty list means that the
    // bracket has no rows in range.
    if (!bracket) return nullptr;
    const int32_t limit = limited ? m_ArenaManager->data()->maxLeaderBoardPlayers() : INT32_MAX;
    auto rows = std::make_shared<std::vector<Engine::Ref<Record>>>();
    // With a limit of 100 the positions 1 to 99 pass. The list is new on each call, but its
    // records are those of the cached bracket, so a change to one shows in both.
    for (const auto& item : bracket->items)
        if (item->position() >= 1 && item->position() < limit) rows->push_back(item);
    return rows;
}

template <class Board>
Engine::Ref<typename Board::Record> ArenaLeaderBoardClientCacheOf<Board>::GetCurrentPlayer() {
    // The search takes the unlimited list, because the player may stand far below the positions a
    // limited table shows.
    auto rows = GetData(OwnBracketIndex(*m_ArenaManager->data()), false);
    if (!rows) return {};
    for (const auto& row : *rows)
        if (row->isCurrentItem) return row;
    return {};
}

template <class Board>
std::vector<Engine::Ref<typename Board::Raw>> ArenaLeaderBoardClientCacheOf<Board>::MergeAndAddPositions(
    const std::vector<Engine::Ref<Raw>>& top, const std::vector<Engine::Ref<Raw>>& local, int64_t playerPosition,
    const std::string& playerId) {
    std::vector<Engine::Ref<Raw>> merged;
    int64_t next = 1;
    for (const auto& row : top) {
        row->position = next++;
        merged.push_back(row);
    }
    const int64_t own = IndexOfPlayer(local, playerId);
    // Without the player's row there is nothing to anchor the neighbourhood to, so only the top is
    // returned.
    if (own < 0) return merged;
    // The neighbourhood's first row gets the player's position less the rows above the player.
    // With three top rows, the player at index 2 and position 5, the local rows count 3 to 7; row
    // 3 is already in the top and is dropped, and 4 to 7 are appended. For a player at position 50
    // they run from 48 to 52, leaving a gap after the top.
    int64_t position = playerPosition - own;
    for (const auto& row : local) {
        if (position >= next) {
            row->position = position;
            merged.push_back(row);
        }
        ++position;
    }
    return merged;
}

template <class Board>
void ArenaLeaderBoardClientCacheOf<Board>::OnLeaderboard(const Engine::Ref<typename Board::Action>& action) {
    try {
        StoreLeaderboard(*action);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "ArenaLeaderBoardClientCache::OnLeaderboard");
    }
}

template <class Board>
void ArenaLeaderBoardClientCacheOf<Board>::StoreLeaderboard(const typename Board::Action& action) {
    const std::string& id = action.leaderboardId;
    // The answer is reported before the reply is checked, so that an empty reply also counts as a
    // response for this id.
    this->ServerResponded(id);
    const auto& reply = action.serverResult();
    if (!reply) return;
    auto merged = MergeAndAddPositions(reply->leaderboard, reply->localLeaderboard, reply->position, playerId());
    auto bracket = Engine::New<Bracket>();
    bracket->position = static_cast<int32_t>(reply->position);
    bracket->count = reply->size;
    bracket->time = this->currentServerTimeStamp();
    // The times must be set on the raw rows before the loop below, which builds the records from
    // them.
    LadderUpdateTimes(merged, bracket->time);
    // The request's id is the bracket index in decimal, so this turns "4" back into 4 for the
    // records.
    const int32_t bracketIndex = Tarnwick::Core::NumberTools::ConvertToInt(std::string_view(id));
    std::vector<std::string> names;
    for (const auto& raw : merged) {
        bracket->items.push_back(MakeRecord(*raw, bracketIndex));
        names.push_back(raw->name);
    }
    // Storing comes before the announcement, so listeners that read the bracket in response find
    // the new rows.
    this->AddToCache(bracket, id);
    if (this->m_PreloadedNameCharactersManager) this->m_PreloadedNameCharactersManager->Preload(names);
    this->InvokeDataUpdatedAction(id);
}

template <class Board>
void ArenaLeaderBoardClientCacheOf<Board>::NumberEndGameRows(const std::vector<Engine::Ref<Raw>>& local,
                                                             int64_t position, const std::string& playerId,
                                                             int64_t now) {
    const int64_t own = IndexOfPlayer(local, playerId);
    LadderUpdateTimes(local, now);
    // For position 50 with the player at index 2, the rows are numbered from 48 upwards. A missing
    // player gives -1 for `own`, so the first row becomes 51.
    for (size_t i = 0; i < local.size(); ++i) local[i]->position = position - own + static_cast<int64_t>(i);
}

template <class Board>
void ArenaLeaderBoardClientCacheOf<Board>::ConvertLeaderBoardEndGame(const Rows& list,
                                                                     const std::vector<Engine::Ref<Raw>>& local,
                                                                     int64_t position, int64_t leaderboardSize) {
    NumberEndGameRows(local, position, playerId(), static_cast<int32_t>(this->currentServerTimeStamp()));
    const int32_t bracketIndex = OwnBracketIndex(*m_ArenaManager->data());
    // The vector is emptied and refilled rather than replaced, because the screen holds the same
    // shared list. `list` must not be null.
    list->clear();
    for (const auto& row : local) list->push_back(MakeRecord(*row, bracketIndex));
    auto bracket = Engine::New<Bracket>();
    bracket->position = static_cast<int32_t>(position);
    bracket->count = leaderboardSize;
    bracket->time = this->currentServerTimeStamp();
    // The bracket gets its own copy of the vector but shares the records, so a later look change
    // also reaches the rows in the screen's list.
    bracket->items = *list;
    this->AddToCache(bracket, ownBracketId());
}

template <class Board>
void ArenaLeaderBoardClientCacheOf<Board>::UpdateCurrentItem(const std::string& id) {
    // The freshness check guards the dereference below; a bracket that is missing or stale is left
    // alone.
    if (!this->HasFreshData(id)) return;
    for (const auto& item : this->StoredBracket(id)->items)
        if (item->isCurrentItem) {
            // The row is rebuilt from the player's present data but with its old update time, so a
            // new name or portrait does not redate it.
            item->UpdateCurrentPlayer(*CreateCurrentPlayer(item->updateTime));
            return;
        }
}

template <class Board>
Engine::Ref<Tarnwick::Core::ServerAction> ArenaLeaderBoardClientCacheOf<Board>::GetServerAction(const std::string& id) {
    // The last argument is true just for the player's own bracket, the one that comes with a
    // neighbourhood.
    return Engine::New<typename Board::Action>(m_ArenaManager->data()->arenaId(), id, id == ownBracketId());
}

template <class Board>
void ArenaLeaderBoardClientCacheOf<Board>::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& event) {
    // Each kind forgets its brackets at the end of its own runs; the holiday mission is an arena mission too.
    if (!event) return;
    const bool holiday = static_cast<bool>(event->mission.template As<HolidayArena::HolidayArenaMission>());
    // For the regular board a holiday run gives false and any other arena mission true. A mission
    // of neither kind leaves both caches as they are.
    const bool ours =
        std::is_same_v<Board, HolidayArenaBoard> ? holiday : !holiday && event->mission.template As<ArenaMission>();
    if (ours) this->ClearCache();
}

template <class Board>
bool ArenaLeaderBoardClientCacheOf<Board>::followsLook() const {
    // The holiday cache ignores look changes while its arena is inactive; the regular one follows
    // them at all times.
    if constexpr (std::is_same_v<Board, HolidayArenaBoard>) return m_ArenaManager->data()->isHolidayArenaActive();
    return true;
}

template <class Board>
void ArenaLeaderBoardClientCacheOf<Board>::OnLookChanged() {
    try {
        if (!followsLook()) return;
        const std::string id = ownBracketId();
        UpdateCurrentItem(id);
        // UpdateCurrentItem returns silently when the bracket is not fresh, so freshness is asked
        // again here to avoid announcing an update that did not happen.
        if (this->HasFreshData(id)) this->InvokeDataUpdatedAction(id);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "ArenaLeaderBoardClientCache::OnLookChanged");
    }
}

template <class Board>
Engine::Ref<typename Board::Record> ArenaLeaderBoardClientCacheOf<Board>::MakeRecord(const Raw& raw,
                                                                                     int32_t bracketIndex) const {
    // Without a hero manager the record is built with an empty hero reference instead of failing.
    auto hero = m_HeroManager ? m_HeroManager->GetPortraitHero(raw.icon) : Engine::Ref<Hero>();
    return Engine::New<Record>(std::move(hero), playerId(), raw, bracketIndex);
}

template <class Board>
Engine::Ref<typename Board::Record> ArenaLeaderBoardClientCacheOf<Board>::CreateCurrentPlayer(
    int64_t updateTime) const {
    const auto& player = *this->m_PlayerManager;
    const auto look = CurrentPlayerLook(player, m_PlayerDetailManager.get());
    const auto& arena = m_ArenaManager->data()->raw();
    // Each kind has its own factory on the player data, and `if constexpr` compiles only the one
    // matching the board.
    if constexpr (std::is_same_v<Board, HolidayArenaBoard>)
        return MakeRecord(player.data()->CreateHolidayArenaLeaderBoardCurrentPlayer(look, arena, updateTime),
                          OwnBracketIndex(*m_ArenaManager->data()));
    else
        return MakeRecord(player.data()->CreateArenaLeaderBoardCurrentPlayer(look, arena, updateTime),
                          OwnBracketIndex(*m_ArenaManager->data()));
}

// The template's members are defined in this source file, so both kinds are instantiated here for
// other sources to link against. A further board kind would need its own line.
template class ArenaLeaderBoardClientCacheOf<RegularArenaBoard>;
template class ArenaLeaderBoardClientCacheOf<HolidayArenaBoard>;

}  // namespace Kelvo
