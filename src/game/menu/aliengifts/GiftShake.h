#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace Engine {
class RectTransform;
}

namespace Kelvo {

/// The alien gift icon's shake: every few seconds of real time it runs through its steps, each turning and moving
/// the icon to the step's pose in four frames, easing in on the first step and out on the last.
class GiftShake {
public:
    struct Step {
        static void Describe(Engine::Type<Step>& type) {
            type.Name("Kelvo::GiftShake::Step")
                .Field("rotation", &Step::rotation)
                .Field("anchoredPosition", &Step::anchoredPosition);
        }
        Engine::Vector3 rotation{};
        Engine::Vector2 anchoredPosition{};
    };
    static constexpr double kStepSeconds = 4.0 / 60.0;

    /// Shakes at once; the next shake follows `interval` seconds after each start.
    void Start(double now) { m_NextShake = now; }
    /// Moves the icon for the real time `now`.
    void Update(Engine::RectTransform& icon, const std::vector<Step>& steps, double interval, double now);
    /// Puts the icon at the last step's pose (at rest without steps) and ends a running shake.
    void SetEndState(Engine::RectTransform& icon, const std::vector<Step>& steps);

private:
    void Pose(Engine::RectTransform& icon, const Step& from, const Step& to, float t) const;

    double m_NextShake = 0;
    double m_ShakeStart = -1;
};

}  // namespace Kelvo
