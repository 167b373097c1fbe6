#include <algorithm>
#include <map>
#include <string>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/KillRun.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"

// What a kill run plays of the live events. A running solo event brought to its next tier by an operator's grant,
// whose record claims it at a tap (the hub scrolled past the feature carousel to its button): a kill before the
// server's answer leaves the claim in the command batch, which the next start sends again; the server pays the tier
// once. And a mission played while the events run, whose kills and stars score them: the points it brought are
// kept through any kill, as the audit of the running events' points checks.
namespace Kelvo {

namespace {

constexpr const char* kEventTierRound = R"(server win 1 20
restart
hub
pass 2s
events reach
restart
hub
pass 2s
drag 540,900 540,1500 1s
pass 1s
tap "EVENTS"
wait EventsScreen
pass 2s
tap "CLAIM"
pass 3s
)";

constexpr const char* kEventMissionRound = R"(server win 1 20
restart
hub
pass 2s
play campaign 21 sharpshooter
wait CampaignEndScreen 60s
pass 6s
tap "CONTINUE"
pass 3s
)";

const Engine::KillRoundRegistration g_EventTier{{"event tier", kEventTierRound, {"claimeventtier"}}};
const Engine::KillRoundRegistration g_EventMission{{"event mission", kEventMissionRound, {"endgame"}}};

using Points = std::map<std::string, int32_t>;

/// The points the device holds for each running event.
Points RunningPoints() {
    Points points;
    const auto events = Engine::DriveSteps::FromLoadedScenes<RegularEvents::EventsManager>();
    if (!events || !events->data()) return points;
    for (const auto& event : events->data()->GetEvents(RegularEvents::State::Active))
        points[event->eventId()] = event->eventPoints();
    return points;
}

/// The running events' points never go down: those held at the last settled moment are kept through a kill, and
/// so are those the device held when only the server was killed, as the game runs on and sends them again.
class EventPointsAudit {
public:
    void Mark() { m_Kept = RunningPoints(); }

    void AtKill(bool serverKilled) {
        if (!serverKilled) return;
        for (const auto& [id, points] : RunningPoints()) m_Kept[id] = std::max(m_Kept[id], points);
    }

    std::string Check() const {
        const Points now = RunningPoints();
        for (const auto& [id, points] : m_Kept) {
            const auto found = now.find(id);
            // An event that ended meanwhile is no longer scored.
            if (found != now.end() && found->second < points)
                return "the event " + id + " lost points: " + std::to_string(found->second) + " of " +
                       std::to_string(points);
        }
        return {};
    }

private:
    Points m_Kept;
};

EventPointsAudit g_Points;

const Engine::KillAuditRegistration g_Audit{{
    .name = "running events' points",
    .mark = [](Engine::DriveSession&) { g_Points.Mark(); },
    .atKill = [](Engine::DriveSession&, bool serverKilled) { g_Points.AtKill(serverKilled); },
    .check = [](Engine::DriveSession&, const Engine::KillRound&) { return g_Points.Check(); },
}};

}  // namespace

}  // namespace Kelvo
