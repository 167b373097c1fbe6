/*
 * Tracks what the daily-ops screens have selected: a category page, the operations listed on it,
 * and one operation with its place in that list. Each rebuild announced by the manager regroups
 * the operations by element into a cache, and the setters copy their lists from that cache. The
 * loading and quick-play events record the state before a run. When the stars change, that state
 * is compared with the new one to decide which animations are owed, and they stay pending until
 * the missions screen reports them played.
 */
#include "game/modes/zones/daily-ops/SelectDailyOpsManager.h"

#include <algorithm>

#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionLoadingEvents.h"

namespace Kelvo {

KELVO_REGISTER(SelectDailyOpsManager);

std::vector<ElementType> SelectDailyOpsManager::DefaultCategories() {
    return {ElementType::Kinetic, ElementType::Toxic, ElementType::Magnetic, ElementType::Nuclear,
            ElementType::Electric};
}

std::vector<ElementType> SelectDailyOpsManager::categories = SelectDailyOpsManager::DefaultCategories();

namespace {
// Static storage lets CategoryOps return a reference even for a category without operations.
const std::vector<Engine::Ref<DailyOpMission>> kNoOps;
}

void SelectDailyOpsManager::Construct(Engine::Ref<DailyOpsManager> dailyOpsManager) {
    m_DailyOpsManager = std::move(dailyOpsManager);
}

Engine::Task<> SelectDailyOpsManager::InitAsync() {
    m_DailyOpsManager->DailyOpsCreated.Add(this, &SelectDailyOpsManager::OnDailyOpsCreated);
    disposables().Add(
        eventAggregator().Subscribe<DailyOpLoadingStartedEvent>(this, &SelectDailyOpsManager::OnLoadingStarted));
    disposables().Add(eventAggregator().Subscribe<DailyOpQuickPlayEvent>(this, &SelectDailyOpsManager::OnQuickPlay));
    co_await GameManager::InitAsync();
}

void SelectDailyOpsManager::Dispose() {
    GameManager::Dispose();
    // The event aggregator subscriptions were handed to disposables(), while these two events were
    // joined directly and are left by hand.
    m_DailyOpsManager->DailyOpsCreated.RemoveAll(this);
    m_DailyOpsManager->data()->StarsChanged.RemoveAll(this);
}

int32_t SelectDailyOpsManager::IndexOf(ElementType type) const {
    const auto found = std::find(categories.begin(), categories.end(), type);
    return found == categories.end() ? -1 : static_cast<int32_t>(found - categories.begin());
}

// Looks up with find, so asking about an unknown category adds no entry. The reference points into
// the cache, which OnDailyOpsCreated clears, so keep a copy rather than the reference.
const std::vector<Engine::Ref<DailyOpMission>>& SelectDailyOpsManager::CategoryOps(ElementType type) const {
    const auto found = m_CachedCategories.find(type);
    return found == m_CachedCategories.end() ? kNoOps : found->second;
}

void SelectDailyOpsManager::SetDailyOpsCategory(ElementType type) {
    m_IndexCategories = IndexOf(type);
    m_CurrentDailyOps = CategoryOps(type);
    // An index of -1 always goes with an empty list here, and Step refuses to move from it.
    m_IndexInCurrentDailyOps = m_CurrentDailyOps.empty() ? -1 : 0;
    m_CurrentDailyOp = m_CurrentDailyOps.empty() ? nullptr : m_CurrentDailyOps.front();
}

void SelectDailyOpsManager::SetDailyOp(Engine::Ref<DailyOpMission> dailyOp) {
    if (!dailyOp) return;
    m_IndexCategories = IndexOf(dailyOp->element());
    m_CurrentDailyOps = CategoryOps(dailyOp->element());
    // Stays -1 when the id is not in the cached list. The operation is still selected then, but
    // the previous and next buttons do nothing.
    m_IndexInCurrentDailyOps = -1;
    for (size_t i = 0; i < m_CurrentDailyOps.size(); ++i)
        if (m_CurrentDailyOps[i]->dailyOpId() == dailyOp->dailyOpId())
            m_IndexInCurrentDailyOps = static_cast<int32_t>(i);
    m_CurrentDailyOp = std::move(dailyOp);
}

void SelectDailyOpsManager::SetDailyOpLonely(Engine::Ref<DailyOpMission> dailyOp) {
    if (!dailyOp) return;
    m_IndexCategories = IndexOf(dailyOp->element());
    // With a list of one, Step has nowhere to go and GetDailyOp finds no neighbour.
    m_CurrentDailyOps = {dailyOp};
    m_IndexInCurrentDailyOps = 0;
    m_CurrentDailyOp = std::move(dailyOp);
}

void SelectDailyOpsManager::SetCategory(int32_t newCategoryIndex) {
    // Paging stops at the ends instead of wrapping: with five categories, going next from index 4
    // asks for 5 and changes nothing. From -1, next asks for 0 and opens the first page.
    if (newCategoryIndex < 0 || newCategoryIndex >= static_cast<int32_t>(categories.size())) return;
    m_IndexCategories = newCategoryIndex;
    m_CurrentDailyOps = CategoryOps(categories[static_cast<size_t>(newCategoryIndex)]);
    m_IndexInCurrentDailyOps = m_CurrentDailyOps.empty() ? -1 : 0;
    m_CurrentDailyOp = m_CurrentDailyOps.empty() ? nullptr : m_CurrentDailyOps.front();
}

void SelectDailyOpsManager::SetNewDailyOp(const Engine::Ref<DailyOpMission>& dailyOpMission) {
    if (!dailyOpMission) return;
    for (size_t i = 0; i < m_CurrentDailyOps.size(); ++i)
        if (m_CurrentDailyOps[i]->dailyOpId() == dailyOpMission->dailyOpId()) {
            m_IndexInCurrentDailyOps = static_cast<int32_t>(i);
            // Takes the list's own object, not the one passed in, which may date from before a
            // rebuild.
            m_CurrentDailyOp = m_CurrentDailyOps[i];
            return;
        }
}

void SelectDailyOpsManager::Step(int32_t offset) {
    const int32_t index = m_IndexInCurrentDailyOps + offset;
    // The index needs its own test: from -1, a step of 1 gives 0, which would otherwise select the
    // first operation.
    if (m_IndexInCurrentDailyOps < 0 || index < 0 || index >= static_cast<int32_t>(m_CurrentDailyOps.size())) return;
    m_IndexInCurrentDailyOps = index;
    m_CurrentDailyOp = m_CurrentDailyOps[static_cast<size_t>(index)];
}

Engine::Ref<DailyOpMission> SelectDailyOpsManager::GetDailyOp(const Engine::Ref<DailyOpMission>& dailyOp,
                                                              int32_t indexOffset) const {
    if (!dailyOp) return nullptr;
    for (size_t i = 0; i < m_CurrentDailyOps.size(); ++i) {
        if (m_CurrentDailyOps[i]->dailyOpId() != dailyOp->dailyOpId()) continue;
        // The sum is made in 64 bits so that no offset can overflow it.
        const auto index = static_cast<int64_t>(i) + indexOffset;
        if (index < 0 || index >= static_cast<int64_t>(m_CurrentDailyOps.size())) return nullptr;
        return m_CurrentDailyOps[static_cast<size_t>(index)];
    }
    return nullptr;
}

Engine::Ref<DailyOpMission> SelectDailyOpsManager::GetLastFinishedDailyOp(ElementType type) const {
    Engine::Ref<DailyOpMission> last;
    // The last match wins, so the result is the furthest starred operation in list order, even if
    // some before it have no stars.
    for (const auto& op : CategoryOps(type))
        if (op->element() == type && op->stars() >= 1) last = op;
    return last;
}

Engine::Ref<GameReward> SelectDailyOpsManager::GetItemGameRewardForCategory(ElementType category) const {
    Engine::Ref<DailyOpMission> highest;
    for (const auto& op : CategoryOps(category))
        if (!op->locked()) highest = op;
    return highest ? highest->itemCardReward() : nullptr;
}

void SelectDailyOpsManager::DailyOpsMissionsScreenAnimationsFinished() {
    // Both are cleared before the event, so a listener asking isSomethingToAnimate gets false.
    m_DailyOpOpened = nullptr;
    m_StarsEarned = nullptr;
    NotificationChanged.Raise();
}

void SelectDailyOpsManager::OnDailyOpsCreated() {
    // Rebuilds repeat, and a second Add would run OnStarsChanged twice for one change.
    if (!m_DailyOpsEndEventConnected) {
        m_DailyOpsManager->data()->StarsChanged.Add(this, &SelectDailyOpsManager::OnStarsChanged);
        m_DailyOpsEndEventConnected = true;
    }
    // The old objects are about to be dropped, so the selection is remembered by number and
    // element. With number 4 of Toxic selected, the new Toxic operation numbered 4 is selected
    // afterwards; if there is none, the selection stays empty.
    const int32_t number = m_CurrentDailyOp ? m_CurrentDailyOp->dailyOpNumber() : 0;
    const ElementType element = m_CurrentDailyOp ? m_CurrentDailyOp->element() : ElementType::None;
    m_CurrentDailyOp = nullptr;
    m_IndexCategories = -1;
    m_CurrentDailyOps.clear();
    m_IndexInCurrentDailyOps = -1;
    m_DailyOpOpened = nullptr;
    m_StarsEarned = nullptr;
    m_CachedCategories.clear();
    for (const auto& op : m_DailyOpsManager->dailyOps())
        if (op) m_CachedCategories[op->element()].push_back(op);
    if (number == 0) return;
    for (const auto& op : m_DailyOpsManager->dailyOps())
        if (op && op->dailyOpNumber() == number && op->element() == element) return SetDailyOp(op);
}

void SelectDailyOpsManager::OnLoadingStarted(const Engine::Ref<DailyOpLoadingStartedEvent>& event) {
    m_CurrentDailyOp = event->dailyOp;
    m_IsDailyOpsFinishedBeforeStart = m_CurrentDailyOp && m_CurrentDailyOp->stars() >= 1;
    m_StarsBeforeDailyOps = m_CurrentDailyOp ? m_CurrentDailyOp->stars() : 0;
}

void SelectDailyOpsManager::OnQuickPlay(const Engine::Ref<DailyOpQuickPlayEvent>& event) {
    m_CurrentDailyOp = event->dailyOp;
    // Counting the operation as already finished keeps OnStarsChanged from announcing a newly
    // opened one.
    m_IsDailyOpsFinishedBeforeStart = true;
    m_DailyOpOpened = nullptr;
    m_StarsEarned = nullptr;
}

void SelectDailyOpsManager::OnStarsChanged() {
    // A run always starts from a selection; a rebuild between start and end may have dropped it.
    if (!m_CurrentDailyOp) return;
    const int32_t stars = m_CurrentDailyOp->stars();
    const auto next = GetDailyOp(m_CurrentDailyOp, 1);
    m_DailyOpOpened = nullptr;
    // Only a first win opens the next operation. Going from 0 to 2 stars with a next operation in
    // the list owes both animations; going from 1 to 3 owes only the stars.
    if (stars >= 1 && next && !m_IsDailyOpsFinishedBeforeStart) {
        m_DailyOpOpened = Engine::New<NewDailyOpOpenedEvent>();
        m_DailyOpOpened->dailyOpFinished = m_CurrentDailyOp;
        m_DailyOpOpened->newOpenedDailyOp = next;
        NotificationChanged.Raise();
    }
    m_StarsEarned = nullptr;
    if (stars > m_StarsBeforeDailyOps) {
        m_StarsEarned = Engine::New<NewStarsEarnedEvent>();
        m_StarsEarned->beforeMissionStars = m_StarsBeforeDailyOps;
        m_StarsEarned->afterMissionStars = stars;
        m_StarsEarned->dailyOpId = m_CurrentDailyOp->dailyOpId();
    }
}

}  // namespace Kelvo
