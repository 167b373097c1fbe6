/*
 * Keeps one cached leaderboard per power-fight group, under the group number as text. Server
 * replies arrive as events, are stored by StoreLeaderboard and then announced; between replies,
 * local point changes enter through TriggerChanged, which patches the own alliance's row or
 * requests the board. InitAsync also lends the power-fight data two callbacks into this object,
 * which Dispose takes back. A data load that brought a result empties the cache.
 */
#include "game/social/alliances/activities/powerfight/AlliancePowerFightCache.h"

#include <algorithm>
#include <exception>

#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/modes/leaderboards/OwnAlliance.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/start/server/leaderboards/LeaderboardActions.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AlliancePowerFightCache);

namespace {

// Fallbacks for the three settings below, used when there is no alliance manager or when its value
// is zero or negative.
constexpr int32_t kDefaultBoardSize = 50;
constexpr int32_t kDefaultCacheSeconds = 60;
constexpr double kDefaultReloadSeconds = 30;

}  // namespace

void AlliancePowerFightCache::Describe(Engine::Type<AlliancePowerFightCache>& type) {
    type.Name("Kelvo::Alliances::AlliancePowerFightCache").Base<Tarnwick::Core::GameManager>();
}

void AlliancePowerFightCache::Construct(Engine::Ref<PlayerManager> playerManager,
                                        Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                        Engine::Optional<Engine::Ref<AlliancePowerFightManager>> powerFight,
                                        Engine::Optional<Engine::Ref<AllianceManager>> allianceManager,
                                        Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> preloadedNames) {
    m_PlayerManager = std::move(playerManager);
    m_ServerModule = std::move(serverModule);
    m_PowerFight = std::move(powerFight.value);
    m_AllianceManager = std::move(allianceManager.value);
    m_PreloadedNameCharactersManager = std::move(preloadedNames.value);
}

Engine::Task<> AlliancePowerFightCache::InitAsync() {
    // The handlers are attached before the base initialisation is awaited, so they are already in
    // place while it runs.
    disposables().Add(
        eventAggregator().Subscribe<GetPowerFightLeaderboardAction>(this, &AlliancePowerFightCache::OnLeaderboard));
    if (m_PowerFight && m_PowerFight->data()) {
        const auto& data = m_PowerFight->data();
        data->LoadedData.Add(this, &AlliancePowerFightCache::OnLoadedData);
        data->UseBoards(
            [this](int32_t group) -> std::optional<int64_t> {
                // A group without a stored board answers nullopt, which the caller can tell apart
                // from a stored count of 0.
                const auto bracket = StoredBracket(IdOf(group));
                return bracket ? std::optional<int64_t>(bracket->count) : std::nullopt;
            },
            [this](int32_t group) { TriggerChanged(group); });
    }
    co_await LeaderBoardCache::InitAsync();
}

void AlliancePowerFightCache::Dispose() {
    if (m_PowerFight && m_PowerFight->data()) {
        m_PowerFight->data()->LoadedData.RemoveAll(this);
        // The callbacks captured a bare this, so they are replaced with empty ones; left in place,
        // a later call would reach a destroyed object.
        m_PowerFight->data()->UseBoards({}, {});
    }
    AllianceLeaderBoardCache::Dispose();
}

Engine::Ref<AlliancePowerFightCache::Bracket> AlliancePowerFightCache::GetGroup(int32_t group) {
    // Outside an alliance the cache is not consulted at all, so GetAlliances returns an empty list
    // then.
    if (allianceId().empty()) return {};
    return GetDataFromCache(IdOf(group));
}

std::vector<Engine::Ref<PowerFightLeaderBoardAlliance>> AlliancePowerFightCache::GetAlliances(int32_t group) {
    const auto bracket = GetGroup(group);
    return bracket ? bracket->items : std::vector<Engine::Ref<PowerFightLeaderBoardAlliance>>{};
}

void AlliancePowerFightCache::StartRefreshing() {
    if (!allianceId().empty()) StartUpdatingAlliances(IdOf(ownGroup()));
}

void AlliancePowerFightCache::StartScheduledUpdater(const std::string& id) {
    // The own group is read at each call, so the check follows a change of group. With own group
    // 3, a request for "4" is ignored.
    if (!allianceId().empty() && id == IdOf(ownGroup())) AllianceLeaderBoardCache::StartScheduledUpdater(id);
}

double AlliancePowerFightCache::reloadSeconds() const {
    const int32_t seconds = m_AllianceManager ? m_AllianceManager->reloadTime() : 0;
    return seconds > 0 ? seconds : kDefaultReloadSeconds;
}

int32_t AlliancePowerFightCache::cacheSeconds() const {
    const int32_t seconds = m_AllianceManager ? m_AllianceManager->Constant(AllianceManager::Ids::cacheMembersFor) : 0;
    return seconds > 0 ? seconds : kDefaultCacheSeconds;
}

int32_t AlliancePowerFightCache::maxLeaderBoardSize() const {
    const int32_t size =
        m_AllianceManager ? m_AllianceManager->Constant(AllianceManager::Ids::powerFightLeaderboardSize) : 0;
    return size > 0 ? size : kDefaultBoardSize;
}

std::string AlliancePowerFightCache::allianceId() const { return OwnAlliance::IdOf(m_AllianceManager); }

int32_t AlliancePowerFightCache::ownGroup() const {
    // Without power-fight data the group is 0, and callers then work with the id "0".
    return m_PowerFight && m_PowerFight->data() ? m_PowerFight->data()->currentGroupNumber() : 0;
}

std::optional<AllianceLook> AlliancePowerFightCache::OwnLook() const { return OwnAlliance::LookOf(m_AllianceManager); }

Engine::Ref<PowerFightLeaderBoardAlliance> AlliancePowerFightCache::CreateCurrentAllianceData() const {
    const auto look = OwnLook();
    // The manager, its data and its alliance are dereferenced unchecked, so a look must exist only
    // when all three do. UpdateCurrentItem relies on the same rule.
    return look ? OwnRow(*look, m_AllianceManager->data()->alliance()->powerFightPoints()) : nullptr;
}

void AlliancePowerFightCache::OnLeaderboard(const Engine::Ref<GetPowerFightLeaderboardAction>& action) {
    // A standard exception from storing is logged and ends here, so it does not travel back into
    // the code that raised the event.
    try {
        if (action) StoreLeaderboard(*action);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "AlliancePowerFightCache::OnLeaderboard");
    }
}

void AlliancePowerFightCache::StoreLeaderboard(const GetPowerFightLeaderboardAction& action) {
    const std::string& id = action.leaderboardId;
    // Reported before the reply is checked, so a request that came back without a result still
    // counts as answered.
    ServerResponded(id);
    const auto& reply = action.serverResult();
    if (!reply) return;
    const auto bracket = BracketOf(reply->yourAlliancePosition, reply->count, reply->alliances, allianceId());
    // The board is stored before the update is announced at the end, so that listeners reading the
    // group find the new rows.
    AddToCache(bracket, id);
    if (m_PreloadedNameCharactersManager) {
        // The list starts with a space and the square brackets, so these characters are passed on
        // even when the board has no rows.
        std::vector<std::string> names{" []"};
        for (const auto& row : bracket->items) names.push_back(row->nameWithTag());
        m_PreloadedNameCharactersManager->Preload(names);
    }
    InvokeDataUpdatedAction(id);
}

void AlliancePowerFightCache::UpdateCurrentItem(const std::string& id) {
    if (id != IdOf(ownGroup())) return;
    const auto bracket = StoredBracket(id);
    const auto look = OwnLook();
    if (!bracket || !look) return;
    const auto own = std::ranges::find_if(bracket->items, [](const auto& row) { return row && row->isCurrentItem; });
    if (own == bracket->items.end()) return;
    const int32_t points = m_AllianceManager->data()->alliance()->powerFightPoints();
    // When the row reports no change, the board needs no new sorting and nothing is logged.
    if (!(*own)->UpdateAlliance(*look, points, currentServerTimeStamp())) return;
    const int32_t before = bracket->position;
    Place(*bracket);
    Engine::Log::Info("AlliancePowerFightCache Changed your alliance position {} -> {}", before, bracket->position);
}

void AlliancePowerFightCache::TriggerChanged(int32_t group) {
    const std::string id = IdOf(group);
    if (group == ownGroup()) {
        // A missing or stale board is requested anew instead of patched. On a fresh one, position
        // 0 means the own alliance has no place yet: its row is added and the count grows with it,
        // say from 12 to 13. Otherwise the row is already placed and only its values are brought
        // up to date.
        const auto bracket = HasFreshData(id) ? StoredBracket(id) : nullptr;
        if (!bracket) {
            DownloadDataFromServer(id);
        } else if (bracket->position == 0) {
            if (auto row = CreateCurrentAllianceData()) {
                bracket->items.push_back(std::move(row));
                ++bracket->count;
                Place(*bracket);
            }
        } else {
            UpdateCurrentItem(id);
        }
    }
    // Sent in every case, also for a group other than the own one, whose board is left untouched
    // here.
    InvokeDataUpdatedAction(id);
}

void AlliancePowerFightCache::Place(Bracket& bracket) const {
    auto& items = bracket.items;
    // Sorting comes first because KeepRows picks rows by their place. A negative SortItems result
    // puts the first row ahead; rows that compare equal may end up in either order.
    std::ranges::sort(items, [this](const auto& a, const auto& b) { return SortItems(*a, *b) < 0; });
    KeepRows(items, static_cast<size_t>(maxLeaderBoardSize()));
    const auto own = std::ranges::find_if(items, [](const auto& row) { return row->isCurrentItem; });
    // Looked up after the trimming, as dropped rows shift the indexes. Index 0 becomes position 1.
    // Without an own row the position is the whole count, say 200, even if only 50 rows are
    // listed.
    bracket.position =
        own != items.end() ? static_cast<int32_t>(own - items.begin()) + 1 : static_cast<int32_t>(bracket.count);
}

void AlliancePowerFightCache::KeepRows(std::vector<Engine::Ref<PowerFightLeaderBoardAlliance>>& rows, size_t limit) {
    // With limit 3 and own row O, {A, B, C, D, O} loses C and then D, which leaves {A, B, O}. In
    // {A, B, O, D, E} the own row holds index 2 itself, so E and then D go from the end. A limit
    // of 0 turns the trimming off and also keeps limit - 1 from wrapping around.
    while (limit > 0 && rows.size() > limit) {
        size_t dropped = limit - 1;
        if (rows[dropped]->isCurrentItem) dropped = rows.size() - 1;
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(dropped));
    }
}

Engine::Ref<Tarnwick::Core::ServerAction> AlliancePowerFightCache::GetServerAction(const std::string& id) {
    return Engine::New<GetPowerFightLeaderboardAction>(id, allianceId());
}

void AlliancePowerFightCache::OnLoadedData(bool hasResult) {
    // Boards stored before the load are dropped so that they are not shown beside the newly loaded
    // data; a load without a result keeps them.
    if (hasResult) ClearCache();
}

}  // namespace Kelvo::Alliances
