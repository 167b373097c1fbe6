/*
 * Rebuilds the calendars from each loaded record, picks the one for the start-up, and sends claims
 * without waiting for a reply. Doubling by ad takes two steps: WatchAd remembers the calendar, and
 * OnAdClosed takes it back, marks its day and sends the claim again as watched. Listeners learn of
 * both kinds of claim through events.
 */
#include "game/model/data/store/CalendarsData.h"

#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/model/calendars/Calendar.h"
#include "game/model/calendars/CalendarDay.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/claims/ClaimActions.h"

namespace Kelvo {

KELVO_REGISTER(CalendarsData);

void CalendarsData::Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                              Engine::Ref<GameRewardParsing> parsing, Engine::Ref<PlayerManager> playerManager,
                              Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_ServerModule = std::move(serverModule);
    m_Parsing = std::move(parsing);
    m_PlayerManager = std::move(playerManager);
    m_AdvertisementManager = std::move(advertisementManager.value);
    m_Localization = std::move(localization.value);
    if (m_AdvertisementManager) m_AdvertisementManager->AdClosed.Add(this, &CalendarsData::OnAdClosed);
}

void CalendarsData::Dispose() {
    if (m_AdvertisementManager) m_AdvertisementManager->AdClosed.RemoveAll(this);
    // The player manager holds the calendars' manager, and so this model: holding it back would keep both alive.
    m_PlayerManager = {};
    DataAccessObject::Dispose();
}

void CalendarsData::OnLoaded() {
    DataAccessObject::OnLoaded();
    const CalendarServices services{m_Parsing, m_PlayerManager ? m_PlayerManager->serverTime() : nullptr,
                                    m_Localization};
    // This model owns its calendars, so they get only a weak reference back; a strong one would
    // close a cycle and keep both alive.
    const Engine::Weak<CalendarsData> self(Engine::Ref<CalendarsData>(this));
    // A record that cannot make one of its calendars fails as a whole: the calendars shown stay as they were.
    std::vector<Engine::Ref<Calendar>> calendars;
    for (const auto& [id, raw] : rawData().calendars)
        if (raw) calendars.push_back(Engine::New<Calendar>(id, raw, self, services));
    m_Calendars = std::move(calendars);
    m_Loaded = true;
    // Has to follow the swap: the earlier choice still points to a calendar of the replaced list.
    ValidateCalendarForStartUp();
}

Engine::Ref<Calendar> CalendarsData::GetCalendar(const std::string& id) const {
    for (const auto& calendar : m_Calendars)
        if (calendar->id() == id) return calendar;
    return nullptr;
}

// The first claimable calendar in record order wins: with the first already claimed and the next
// two open, the second is chosen. When none can be claimed the choice is null.
void CalendarsData::ValidateCalendarForStartUp() {
    m_StartUpCalendar = nullptr;
    for (const auto& calendar : m_Calendars)
        if (calendar->canClaim()) {
            m_StartUpCalendar = calendar;
            return;
        }
}

// The day index counts from 0, while a day's own number counts from 1: OnAdClosed sends day 3 as
// index 2. The action holds a reference to this model, and the request's outcome is not awaited.
void CalendarsData::SendClaim(const std::string& calendarId, int32_t dayIndex, int32_t rewardIndex, bool watchedAd) {
    if (!m_ServerModule) return;
    auto action = Engine::New<ClaimCalendarRewardAction>(
        Engine::Ref<CalendarsData>(this), ClaimCalendarRewardAction::Day{calendarId, dayIndex, rewardIndex, watchedAd});
    m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()))
        .Forget();
}

// The event is raised even when there is no server module and SendClaim returned without sending.
void CalendarsData::ClaimReward(const std::string& calendarId, int32_t dayIndex, int32_t rewardIndex) {
    SendClaim(calendarId, dayIndex, rewardIndex, false);
    CalendarRewardClaimed.Raise(calendarId);
}

// Only one calendar is remembered: a second call before the ad closes replaces the first.
void CalendarsData::WatchAd(Engine::Ref<Calendar> calendar) {
    m_WatchingForCalendar = std::move(calendar);
    if (m_AdvertisementManager) m_AdvertisementManager->WatchAd(kAdPlacement);
}

void CalendarsData::OnAdClosed(const std::string& placement, bool earnedReward) {
    if (placement != kAdPlacement) return;
    Engine::Ref<GameReward> doubled;
    // Taking the calendar out clears it for every outcome, so another close of this placement
    // without a new WatchAd finds none and doubles nothing.
    const auto calendar = std::exchange(m_WatchingForCalendar, nullptr);
    const auto day = calendar ? calendar->currentDay() : nullptr;
    // A day doubles once, and only while the server offers it: a second ad would pay on the device alone.
    if (earnedReward && day && day->claimed() && calendar->canAdBePlayed()) {
        // A day without a chosen reward is still marked and sent as watched; only the reward
        // handed to the listeners stays null.
        if (const auto chosen = day->GetChosenReward()) doubled = m_Parsing->ClaimAdReward(*chosen, 2);
        day->WatchedAd();
        SendClaim(calendar->id(), day->dayNumber() - 1, day->claimedIndex(), true);
    }
    // Raised on each close of this placement, so that a listener waiting for the ad gets an
    // answer, null included.
    CalendarAdWatched.Raise(doubled);
}

}  // namespace Kelvo
