#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/store/CalendarsDataRaw.h"

namespace Tarnwick::Core {
class LocalizationModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class Calendar;
class GameReward;
class GameRewardParsing;
class PlayerManager;

/// The data model of the player's record: the calendars by calendar id. It picks the calendar the start-up
/// shows, sends the claims, and doubles a claimed reward by a rewarded ad.
class CalendarsData : public Tarnwick::Core::DataAccessObject<CalendarsData, CalendarsDataRaw> {
public:
    static constexpr const char* kAdPlacement = "Calendar_Double_Reward";

    static void Describe(Engine::Type<CalendarsData>& type) { type.Name("Kelvo::CalendarsData"); }
    void Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<GameRewardParsing> parsing,
                   Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// The calendars in the order of the record; empty before the first load.
    const std::vector<Engine::Ref<Calendar>>& calendars() const { return m_Calendars; }
    bool isLoaded() const { return m_Loaded; }
    const Engine::Ref<Calendar>& startUpCalendar() const { return m_StartUpCalendar; }
    Engine::Ref<Calendar> GetCalendar(const std::string& id) const;

    /// Sends the claim of a day and tells at once, without waiting for the reply.
    void ClaimReward(const std::string& calendarId, int32_t dayIndex, int32_t rewardIndex);
    void WatchAd(Engine::Ref<Calendar> calendar);
    /// The start-up has shown its calendar; one that stays claimable is shown again next time.
    void CalendarDisplayed() { ValidateCalendarForStartUp(); }
    void FireNewCalendarReceived() { NewCalendarWasGenerated.Raise(); }
    void ValidateCalendarForStartUp();
    void Dispose() override;

    Engine::Event<const std::string&> CalendarRewardClaimed;
    /// The doubled reward, or none when the ad was not watched to its end.
    Engine::Event<Engine::Ref<GameReward>> CalendarAdWatched;
    Engine::Event<> NewCalendarWasGenerated;

protected:
    void OnLoaded() override;

private:
    void OnAdClosed(const std::string& placement, bool earnedReward);
    void SendClaim(const std::string& calendarId, int32_t dayIndex, int32_t rewardIndex, bool watchedAd);

    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<GameRewardParsing> m_Parsing;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    std::vector<Engine::Ref<Calendar>> m_Calendars;
    bool m_Loaded = false;
    Engine::Ref<Calendar> m_StartUpCalendar;
    Engine::Ref<Calendar> m_WatchingForCalendar;
};

}  // namespace Kelvo
