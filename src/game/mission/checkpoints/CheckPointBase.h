#pragma once
#include "engine/scene/Component.h"
#include "game/mission/paths/PathLocation.h"

namespace Kelvo {

/// A checkpoint of the route, at a place on the route's waypoint path.
// TODO(mission): the checkpoint kinds, their triggers and what they do to the player.
class CheckPointBase : public Engine::Component {
public:
    static void Describe(Engine::Type<CheckPointBase>& type) {
        type.Name("Kelvo::CheckPointBase")
            .Base<Engine::Component>()
            .Field("pathLocation", &CheckPointBase::m_PathLocation);
    }
    PathLocation pathLocation() const { return m_PathLocation; }
    void pathLocation(PathLocation location) { m_PathLocation = location; }

private:
    PathLocation m_PathLocation;
};

}  // namespace Kelvo
