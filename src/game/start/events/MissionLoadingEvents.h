#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

class IMission;
class DailyOpMission;
class DarkZoneMission;

/// A mode manager began loading a mission; the loading screen opens on it.
class MissionLoadingStartedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<MissionLoadingStartedEvent>& type) {
        type.Name("Kelvo::MissionLoadingStartedEvent");
    }
    Engine::Ref<IMission> mission;
};

/// A launch that had raised `MissionLoadingStartedEvent` did not go ahead (the server refused to start the game);
/// the loading screen closes on it.
class MissionLoadingFailedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<MissionLoadingFailedEvent>& type) {
        type.Name("Kelvo::MissionLoadingFailedEvent");
    }
    Engine::Ref<IMission> mission;
};

/// The tutorial mission began loading.
class TutorialLoadingStartedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<TutorialLoadingStartedEvent>& type) {
        type.Name("Kelvo::TutorialLoadingStartedEvent");
    }
};

/// A daily operation began loading.
class DailyOpLoadingStartedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<DailyOpLoadingStartedEvent>& type) {
        type.Name("Kelvo::DailyOpLoadingStartedEvent");
    }
    Engine::Ref<DailyOpMission> dailyOp;
};

/// A dark-zone mission began loading.
class DarkZoneLoadingStartedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<DarkZoneLoadingStartedEvent>& type) {
        type.Name("Kelvo::DarkZoneLoadingStartedEvent");
    }
    Engine::Ref<DarkZoneMission> darkZone;
};

/// How far the mission's loading has got, from 0 to 1.
class MissionLoadProgressEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<MissionLoadProgressEvent>& type) { type.Name("Kelvo::MissionLoadProgressEvent"); }
    float progress() const { return m_Progress; }
    void progress(float value) { m_Progress = value; }

private:
    float m_Progress = 0.0f;
};

}  // namespace Kelvo
