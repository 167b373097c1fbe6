#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Kelvo {

class WaitingPointGui;

/// The sign that something is being waited for: six points on a hexagon that pulse one after another around the
/// ring. The layout holds the first point; the other five are made from it at the first use.
class WaitingGui : public Engine::Component {
public:
    static constexpr int POINTS_COUNT = 6;
    static constexpr float kSide = 194;

    static void Describe(Engine::Type<WaitingGui>& type);

    /// Starts or stops the pulsing; starting again completes the running pulses and keeps the points' timers.
    void Initialize(bool animate);
    /// Stops an animating ring; a stopped one is left alone.
    void Hide();
    const std::vector<Engine::Ref<WaitingPointGui>>& points() const { return m_WaitingPoints; }
    bool isAnimating() const;

private:
    void Start() override { FirstInitialize(); }
    void OnDisable() override;
    void FirstInitialize();

    std::vector<Engine::Ref<WaitingPointGui>> m_WaitingPoints;
    Engine::Ref<Engine::GameObject> m_AnimationPart;
    float m_Dur = 1.0f / 60;
    bool m_IsInitialized = false;
};

}  // namespace Kelvo
