#pragma once
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tasks/DisposableBag.h"
#include "framework/core/events/EventAggregator.h"
#include "game/analytics/AnalyticParameters.h"
#include "game/analytics/AnalyticSites.h"

namespace Kelvo {

class AnalyticsManager;
class SessionAnalytics;

/// The base of every analytics reporter: the event name, one parameter map it reuses for each event, the sites it
/// sends to and the subscriptions it drops when disposed.
class AnalyticsBase : public Engine::Object {
public:
    explicit AnalyticsBase(AnalyticsManager& analyticsManager) : manager(analyticsManager) {}
    ~AnalyticsBase() override = default;

    virtual AnalyticSites useForSites() const = 0;
    /// Sends the current event to this reporter's sites.
    virtual void ReportEvent();
    virtual void Dispose() { m_Disposables.Clear(); }

    const std::string& eventName() const { return m_EventName; }

    static constexpr size_t kMaxRewards = 15;

protected:
    AnalyticsManager& manager;
    std::string m_EventName = "empty";
    AnalyticParameters m_Parameters;
    Engine::DisposableBag& disposables() { return m_Disposables; }
    /// Hears `T` on the bus until disposed. A failing handler logs its own failure, so that it never silences
    /// another feature's handler of the same event.
    template <class T, class Handler>
    void Hear(Tarnwick::Core::EventAggregator& events, Handler handler) {
        m_Disposables.Add(events.Subscribe<T>(this, [this, handler](const Engine::Ref<T>& event) {
            try {
                handler(*event);
            } catch (const std::exception& error) {
                Engine::Log::Exception(error, m_EventName);
            }
        }));
    }
    /// Empties the parameter map and adds the player's id, the system, now as Unix seconds and the session's id.
    void StartWithCommonKeys(const Engine::Ref<SessionAnalytics>& session);
    /// Sets reward_1 to reward_15 from pairs as `GetRewardsFormattedData` makes them; more are left out with a
    /// warning.
    void FillParametersWithRewards(const AnalyticPairs& eventRewardsData);

private:
    Engine::DisposableBag m_Disposables;
};

}  // namespace Kelvo
