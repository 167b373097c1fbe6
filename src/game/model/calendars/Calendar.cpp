/*
 * Presents a reward calendar built from a raw record: which day is current, what can be claimed,
 * what lies ahead and when the calendar ends. The constructor wraps the raw days in CalendarDay
 * objects, while the current index and the expiry are read from the shared raw record on each
 * call. Claim marks the current day, remembers the reward in m_TodayReward and passes the claim to
 * CalendarsData; ClaimedRewardToShow and ClaimRewardsLocally then work from that remembered
 * reward, so Claim comes before them.
 */
#include "game/model/calendars/Calendar.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/calendars/CalendarDay.h"
#include "game/model/calendars/CalendarRarityGui.h"
#include "game/model/cards/Card.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/store/CalendarsData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/records/store/CalendarsDataRaw.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"

namespace Kelvo {

namespace {

/// The hero of a reward that gives a roster hero's cards; none for any other reward.
Engine::Ref<Hero> HeroOf(const Engine::Ref<GameReward>& reward) {
    const auto card = reward.As<GameRewardCard>();
    return card ? card->hero() : nullptr;
}

bool IsCardOf(const Engine::Ref<GameReward>& reward, const std::string& cardId) {
    const auto card = reward.As<GameRewardCard>();
    return card && card->card() && card->card()->id() == cardId;
}

bool DayHasCard(const CalendarDay& day, const std::string& cardId) {
    return std::ranges::any_of(day.rewards(), [&cardId](const auto& reward) { return IsCardOf(reward, cardId); });
}

}  // namespace

Calendar::Calendar(std::string id, Engine::Ref<CalendarDataRaw> raw, Engine::Weak<CalendarsData> data,
                   CalendarServices services)
    : m_Id(std::move(id)), m_Raw(std::move(raw)), m_Data(std::move(data)), m_Services(std::move(services)) {
    // A missing list is refused, but an empty one is accepted: lastIndex is then -1 and lastDay is
    // null. The message uses m_Id because id has already been moved from.
    if (!m_Raw->days) throw std::runtime_error("calendar " + m_Id + " has no days");
    const auto& days = *m_Raw->days;
    // Day numbers start at 1 while indices start at 0, so days[0] becomes day 1; Claim subtracts
    // the 1 again.
    for (size_t i = 0; i < days.size(); ++i)
        m_Days.push_back(Engine::New<CalendarDay>(static_cast<int32_t>(i) + 1, days[i], m_Services.parsing));
}

int32_t Calendar::currentDayIndex() const { return m_Raw->currentDayIndex; }

Engine::Ref<CalendarDay> Calendar::currentDay() const {
    const int32_t index = currentDayIndex();
    // An index outside the list, such as -1 or 7 in a calendar of seven days, gives null, and
    // callers have to test for it.
    return index < 0 || index >= static_cast<int32_t>(m_Days.size()) ? nullptr : m_Days[static_cast<size_t>(index)];
}

bool Calendar::canClaim() const {
    const auto day = currentDay();
    return day && !day->claimed();
}

int32_t Calendar::timeTillNext() const {
    if (canClaim()) return 0;
    // A result of 0 means either that a reward is waiting or that there is no server time to count
    // with.
    return m_Services.serverTime ? m_Services.serverTime->timeTillMidnight() : 0;
}

// With seven days and a current index of 2, four days remain: 7 - 2 - 1.
int32_t Calendar::daysTillFinal() const { return static_cast<int32_t>(m_Days.size()) - currentDayIndex() - 1; }
int32_t Calendar::lastIndex() const { return static_cast<int32_t>(m_Days.size()) - 1; }
Engine::Ref<CalendarDay> Calendar::lastDay() const { return m_Days.empty() ? nullptr : m_Days.back(); }
// Also true when the index has run past the end, where currentDay is null.
bool Calendar::isLastDay() const { return currentDayIndex() + 1 >= static_cast<int32_t>(m_Days.size()); }

std::vector<Engine::Ref<Hero>> Calendar::lastDayHeroes() const {
    std::vector<Engine::Ref<Hero>> heroes;
    if (const auto last = lastDay())
        for (const auto& reward : last->rewards())
            if (auto hero = HeroOf(reward)) heroes.push_back(std::move(hero));
    return heroes;
}

bool Calendar::isTimeLimitedCalendar() const { return m_Raw->expirationTimestamp > 0; }

Engine::DateTime Calendar::expireTime() const { return ServerTime::GetServerDateTime(m_Raw->expirationTimestamp); }

int64_t Calendar::remainingSeconds() const {
    if (!m_Services.serverTime) return 0;
    // Cuts off the fraction, so 90.7 seconds give 90; the result turns negative after expiry.
    return static_cast<int64_t>(std::trunc(expireTime().totalSeconds() - m_Services.serverTime->currentTimeStamp()));
}

bool Calendar::canAdBePlayed() const {
    const auto day = currentDay();
    return !isLastDay() && day && day->canWatchAd();
}

int32_t Calendar::finishedTimes() const { return m_Raw->amountOfFinishedTimes; }

bool Calendar::allClaimed() const {
    // Looks at the last day only, so earlier days left unclaimed do not count against it.
    const auto last = lastDay();
    return last && last->claimed();
}

// A negative count marks a calendar that does not repeat; 0 is one that repeats but has not been
// finished yet.
bool Calendar::repetitiveCalendar() const { return m_Raw->amountOfFinishedTimes >= 0; }

std::string Calendar::Localize(const std::string& id) const {
    return m_Services.localization ? m_Services.localization->Localize(id) : id;
}

std::string Calendar::calendarName() const { return Localize(m_Raw->localizationId); }
// The plural has its own localization entry, whose key is the singular key with an "s" appended.
std::string Calendar::calendarsName() const { return Localize(m_Raw->localizationId + "s"); }

void Calendar::Claim(int32_t rewardIndex) {
    // The data is held weakly. If it is gone, the day is still claimed here and only the report to
    // it is skipped.
    const auto data = m_Data.Lock();
    if (const auto day = currentDay(); day && !day->claimed()) {
        day->Claim(rewardIndex);
        const auto& rewards = (*m_Raw->days)[static_cast<size_t>(currentDayIndex())]->rewards;
        // An index outside the list leaves no remembered reward, and ClaimedRewardToShow then
        // falls back on the day's chosen one.
        m_TodayReward = rewardIndex >= 0 && rewardIndex < static_cast<int32_t>(rewards.size())
                            ? m_Services.parsing->ConvertToGameReward(rewards[static_cast<size_t>(rewardIndex)])
                            : nullptr;
        if (data) data->ClaimReward(m_Id, day->dayNumber() - 1, rewardIndex);
    }
    // Runs even when there was nothing to claim, so the start-up calendar is checked again on each
    // call.
    if (data && data->startUpCalendar() && data->startUpCalendar()->id() == m_Id) data->ValidateCalendarForStartUp();
}

std::vector<Engine::Ref<CalendarDay>> Calendar::GetActualRewardsToShow(int32_t count) const {
    const int32_t last = lastIndex();
    // A calendar shorter than the row starts at its first day.
    const int32_t start = std::max(0, std::min(std::max(currentDayIndex(), 0), last - count));
    // Keeps the row inside the list. Three days and a count of 5 give start 0 and end 3; ten days,
    // a count of 3 and a current index of 2 give indices 2, 3 and 4.
    const int32_t end = std::min(start + count, last + 1);
    std::vector<Engine::Ref<CalendarDay>> window;
    for (int32_t i = start; i < end; ++i) window.push_back(m_Days[static_cast<size_t>(i)]);
    return window;
}

std::string Calendar::HintForNextReward() const {
    for (int32_t i = currentDayIndex() + 1; i < static_cast<int32_t>(m_Days.size()); ++i) {
        const CalendarRarity rarity = m_Days[static_cast<size_t>(i)]->rarity();
        // Stops at the nearest later day that is Rare or Epic; other rarities are passed over.
        // From index 2, a match at index 5 is announced as 3 days away.
        if (rarity != CalendarRarity::Rare && rarity != CalendarRarity::Epic) continue;
        const int32_t days = i - currentDayIndex();
        const std::string id = CalendarRarityGui::GetHint(rarity, days);
        const std::string number = Tarnwick::Core::NumberFormatting::Format(days);
        const std::string color = CalendarRarityGui::GetStringColor(rarity);
        return m_Services.localization ? m_Services.localization->LocalizeFormat(id, {number, color}) : id;
    }
    return {};
}

Engine::Ref<GameReward> Calendar::ClaimedRewardToShow() const {
    // The remembered reward exists only after a Claim on this object; for a day claimed earlier,
    // the day itself knows what was chosen.
    if (m_TodayReward) return m_TodayReward;
    const auto day = currentDay();
    return day ? day->GetChosenReward() : nullptr;
}

void Calendar::ClaimRewardsLocally() {
    // The claimed check keeps a second call from granting the same reward twice.
    if (!m_TodayReward || m_TodayReward->claimed()) return;
    m_TodayReward->ClaimRewardLocally();
}

bool Calendar::ContainsCardReward(const std::string& cardId, bool& isToday) const {
    const auto today = currentDay();
    isToday = today && canClaim() && DayHasCard(*today, cardId);
    if (isToday) return true;
    // The search starts after today, since today was settled above. The floor of 0 matters because
    // a negative index cast to size_t would become huge and skip the whole list.
    for (size_t i = static_cast<size_t>(std::max(currentDayIndex() + 1, 0)); i < m_Days.size(); ++i)
        if (DayHasCard(*m_Days[i], cardId)) return true;
    return false;
}

bool Calendar::ContainsReward(const GameReward& specificReward, bool& canBeClaimed) const {
    // Searches backwards so that the latest matching day decides. With index 3 already claimed and
    // the reward at indices 1 and 5, it meets 5 first and reports it claimable; a forward search
    // would stop at 1 and say no.
    for (int32_t i = lastIndex(); i >= 0; --i) {
        const auto& rewards = m_Days[static_cast<size_t>(i)]->rewards();
        if (!std::ranges::any_of(rewards, [&](const auto& reward) { return specificReward.IsSameType(*reward); }))
            continue;
        canBeClaimed = i > currentDayIndex() || (i == currentDayIndex() && canClaim());
        return true;
    }
    canBeClaimed = false;
    return false;
}

std::vector<std::string> Calendar::GetDependencies() const {
    std::vector<std::string> keys;
    std::vector<const Hero*> seen;
    for (const auto& day : m_Days)
        for (const auto& reward : day->rewards()) {
            // A card of a hero the roster lacks has no picture to fetch.
            const auto hero = HeroOf(reward);
            // Heroes are compared by identity, so one who appears on several days has the
            // picture's key listed once, in order of first appearance.
            if (!hero || std::ranges::find(seen, hero.get()) != seen.end()) continue;
            seen.push_back(hero.get());
            keys.push_back(hero->textureAsset().key);
        }
    return keys;
}

}  // namespace Kelvo
