#pragma once
#include "engine/scene/DataAsset.h"

namespace Kelvo::Navigation {

/// The shape of a group that walks together and the speeds of its moves, from the leader's walking speed.
// TODO(behave): the slot shapes; until then the followers stand in a file behind the leader.
class Formation : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<Formation>& type) {
        type.Name("Kelvo::Navigation::Formation")
            .Base<Engine::DataAsset>()
            .Field("spacing", &Formation::spacing)
            .Field("fullSpeedMultiplier", &Formation::fullSpeedMultiplier)
            .Field("slowdownMultiplier", &Formation::slowdownMultiplier)
            .Field("catchUpMultiplier", &Formation::catchUpMultiplier);
    }

    /// The move-state speeds from the leader's walking speed.
    void SetupSpeed(float speed) {
        fullSpeed = speed * fullSpeedMultiplier;
        slowdownSpeed = speed * slowdownMultiplier;
        catchUpSpeed = speed * catchUpMultiplier;
    }
    Engine::Ref<Formation> Copy() const {
        auto copy = Engine::New<Formation>(*this);
        return copy;
    }

    float spacing = 1.4f;
    float fullSpeedMultiplier = 1.1f;
    float slowdownMultiplier = 0.5f;
    float catchUpMultiplier = 1.5f;
    float fullSpeed = 0;
    float slowdownSpeed = 0;
    float catchUpSpeed = 0;
};

}  // namespace Kelvo::Navigation
