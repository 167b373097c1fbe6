#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/mission/paths/PathLocation.h"
#include "game/mission/runtime/commands/MissionCommands.h"

namespace Kelvo {

class CheckPoints;
class IMoveOnPath;
class PathCheckPointRestrictions;

/// A checkpoint of the route, at a place on the route's waypoint path. Its list activates it; it triggers once its
/// list's mover passes its place (or reaches the end of the path), does what its kind does, and leaves the list.
class CheckPointBase : public Engine::Component {
public:
    static void Describe(Engine::Type<CheckPointBase>& type) {
        type.Name("Kelvo::CheckPointBase")
            .Base<Engine::Component>()
            .Field("pathLocation", &CheckPointBase::m_PathLocation)
            .Owned("activationCommands", &CheckPointBase::m_ActivationCommands);
    }
    void Construct() { m_Activated = false; }

    PathLocation pathLocation() const { return m_PathLocation; }
    void pathLocation(PathLocation location) { m_PathLocation = location; }
    const Engine::Ref<CheckPoints>& checkPoints() const { return m_CheckPoints; }
    bool triggered() const { return m_Triggered; }
    bool activated() const { return m_Activated; }
    /// The mission's progress counts this checkpoint; the last one that does ends a route.
    virtual bool showInMissionProgress() const { return true; }
    void Init(Engine::Ref<CheckPoints> checkPoints) { m_CheckPoints = std::move(checkPoints); }
    /// Makes it its list's active checkpoint and runs its activation commands.
    virtual void Activate();
    void activationCommands(Engine::Ref<MissionCommands> commands) { m_ActivationCommands = std::move(commands); }

    /// Editing aid: moves the checkpoint onto its list's route, at the nearest point, and takes that place.
    void Snap();
    /// The point and place Snap would take; without a list beside it, its own position and place.
    Engine::Vector3 GetSnapPoint(PathLocation& location) const;

    /// Raised once, right after the kind's trigger behaviour has run.
    Engine::Event<> Triggered;

protected:
    /// The kind's trigger behaviour.
    virtual void OnTriggered() = 0;
    void Update() override;
    /// Leaves its list, when it has one.
    void LeaveList();
    /// What travels its list's route; none before the route starts or without a mover.
    Engine::Ref<IMoveOnPath> mover() const;
    /// The blocks of its list's mover; none without one.
    Engine::Ref<PathCheckPointRestrictions> restrictions() const;

    Engine::Ref<CheckPoints> m_CheckPoints;

private:
    PathLocation m_PathLocation;
    Engine::Ref<MissionCommands> m_ActivationCommands;
    bool m_Triggered = false;
    bool m_Activated = false;
};

}  // namespace Kelvo
