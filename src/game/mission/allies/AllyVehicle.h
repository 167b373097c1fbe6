#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

/// A friendly vehicle on the map, defended by the player in some missions.
// TODO(allies): the vehicle's health, route and weapons.
class AllyVehicle : public Engine::Component {
public:
    static void Describe(Engine::Type<AllyVehicle>& type) { type.Name("Kelvo::AllyVehicle").Base<Engine::Component>(); }
};

}  // namespace Kelvo
