#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

/// Where the rescue helicopter of a mission description comes to, and from which side: it is turned to a yaw of
/// `angle` + 90 degrees over `pickUpLocation`, or over the player when that is unset.
class HelicopterRescueDirectionSpecifier : public Engine::Component {
public:
    static void Describe(Engine::Type<HelicopterRescueDirectionSpecifier>& type) {
        type.Name("Kelvo::HelicopterRescueDirectionSpecifier")
            .Base<Engine::Component>()
            .Field("angle", &HelicopterRescueDirectionSpecifier::angle)
            .Field("pickUpLocation", &HelicopterRescueDirectionSpecifier::pickUpLocation);
    }
    float angle = 0;
    Engine::Ref<Engine::Transform> pickUpLocation;
};

}  // namespace Kelvo
