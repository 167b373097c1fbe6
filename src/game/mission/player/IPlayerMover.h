#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/mission/paths/PathLocation.h"

namespace Kelvo {

class PathCheckPointRestrictions;

/// What carries the player (or an ally) through a level.
class IPlayerMover {
public:
    virtual ~IPlayerMover() = default;
    /// The speed the mover may use, in metres per second.
    virtual float maximumSpeed() const = 0;
    virtual void maximumSpeed(float value) = 0;
    virtual Engine::Vector3 velocity() const = 0;
    virtual void SnapToFirstPoint() = 0;
    virtual void StartMoving() = 0;
    virtual void StopMoving() = 0;
};

/// A mover along the mission's waypoint path.
class IPathBasedMover : public virtual IPlayerMover {
public:
    virtual Engine::Event<>& EndReached() = 0;
    virtual PathLocation pathLocation() const = 0;
    virtual bool endReached() const = 0;
};

/// Something moved by a mover.
class IMove {
public:
    virtual ~IMove() = default;
    virtual Engine::Ref<IPlayerMover> movement() const = 0;
};

/// Something moved along a route, held back by its checkpoints.
class IMoveOnPath : public virtual IMove {
public:
    /// None when the mover is not path based.
    virtual Engine::Ref<IPathBasedMover> pathMovement() const = 0;
    virtual Engine::Ref<PathCheckPointRestrictions> restrictions() const = 0;
    virtual float requestedSpeed() const = 0;
    virtual void requestedSpeed(float value) = 0;
};

}  // namespace Kelvo
