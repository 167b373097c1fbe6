#pragma once
#include <utility>
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/mission/runtime/GameFinishState.h"

namespace Kelvo {

class IMission;
class PlayerController;
class CampaignMission;
class DailyOpMission;

/// The mission is about to end; collectors read their last figures.
class BeforeMissionEndedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<BeforeMissionEndedEvent>& type) { type.Name("Kelvo::BeforeMissionEndedEvent"); }
    Engine::Ref<IMission> mission;
    bool playerWon = false;
};

/// The mission has ended on the device; the mode managers send their end requests.
class MissionEndedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<MissionEndedEvent>& type) { type.Name("Kelvo::MissionEndedEvent"); }
    Engine::Ref<IMission> mission;
    Engine::Ref<PlayerController> playerController;
    bool playerWon = false;
    GameFinishState finishState = GameFinishState::Win;
    /// Every enemy killed in the mission, the wingmen's kills included.
    int32_t kills = 0;
    /// The explosive barrels the mission's shots destroyed.
    int32_t barrelsDestroyed = 0;
};

/// The server has answered the mission's end request (or, offline, the mission has just ended).
class MissionEndedOnServerEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<MissionEndedOnServerEvent>& type) {
        type.Name("Kelvo::MissionEndedOnServerEvent");
    }
    static Engine::Ref<MissionEndedOnServerEvent> Of(Engine::Ref<IMission> mission, bool wasFinishedBefore,
                                                     bool showEndScreen) {
        auto event = Engine::New<MissionEndedOnServerEvent>();
        event->mission = std::move(mission);
        event->wasFinishedBefore = wasFinishedBefore;
        event->showEndScreen = showEndScreen;
        return event;
    }
    bool wasFinishedBefore = false;
    Engine::Ref<IMission> mission;
    bool showEndScreen = true;
};

/// The end of a mission has been processed; the menus show the mode's end screen.
class EndGameProcessedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<EndGameProcessedEvent>& type) { type.Name("Kelvo::EndGameProcessedEvent"); }
    explicit EndGameProcessedEvent(Engine::Ref<IMission> endedMission) : mission(std::move(endedMission)) {}
    Engine::Ref<IMission> mission;
};

/// A campaign mission was won by quick play.
class CampaignQuickPlayEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<CampaignQuickPlayEvent>& type) { type.Name("Kelvo::CampaignQuickPlayEvent"); }
    Engine::Ref<CampaignMission> campaign;
};

/// A daily operation was won by quick play.
class DailyOpQuickPlayEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<DailyOpQuickPlayEvent>& type) { type.Name("Kelvo::DailyOpQuickPlayEvent"); }
    Engine::Ref<DailyOpMission> dailyOp;
};

/// Continue was tapped on a quick-play end screen.
class QuickPlayEndContinueClickedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<QuickPlayEndContinueClickedEvent>& type) {
        type.Name("Kelvo::QuickPlayEndContinueClickedEvent");
    }
    explicit QuickPlayEndContinueClickedEvent(Engine::Ref<Engine::Object> clickedBy) : m_Sender(std::move(clickedBy)) {}
    const Engine::Ref<Engine::Object>& sender() const { return m_Sender; }

private:
    Engine::Ref<Engine::Object> m_Sender;
};

}  // namespace Kelvo
