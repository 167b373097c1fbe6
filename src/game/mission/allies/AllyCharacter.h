#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

/// A friendly soldier on the map, defended by the player in some missions.
// TODO(allies): the soldier's health, movement, fighting and animator.
class AllyCharacter : public Engine::Component {
public:
    static void Describe(Engine::Type<AllyCharacter>& type) {
        type.Name("Kelvo::AllyCharacter").Base<Engine::Component>();
    }
};

}  // namespace Kelvo
