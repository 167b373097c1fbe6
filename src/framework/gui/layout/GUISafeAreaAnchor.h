#pragma once
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectMask.h"

namespace Tarnwick::Core {

/// Keeps the chosen edges of a UI element inside the screen's safe area (clear of notches, rounded corners and
/// system bars), widening an optional mask by the same amount so that clipped content may still reach the
/// screen's edge. It adjusts at start-up and, when set to, again whenever the safe area changes; each adjustment
/// applies only the change since the last one.
class GUISafeAreaAnchor : public Engine::Component {
public:
    static void Describe(Engine::Type<GUISafeAreaAnchor>& type) {
        type.Name("Tarnwick::Core::GUISafeAreaAnchor")
            .Base<Engine::Component>()
            .Field("moveLeft", &GUISafeAreaAnchor::moveLeft)
            .Field("moveRight", &GUISafeAreaAnchor::moveRight)
            .Field("moveTop", &GUISafeAreaAnchor::moveTop)
            .Field("moveBottom", &GUISafeAreaAnchor::moveBottom)
            .Field("updateWhenRotate", &GUISafeAreaAnchor::m_UpdateWhenRotate)
            .Field("mask", &GUISafeAreaAnchor::m_Mask);
    }

    bool moveLeft = false;
    bool moveRight = false;
    bool moveTop = false;
    bool moveBottom = false;

    static Engine::Rect GetSafeArea();
    void SetUpdateWhenRotate(bool update) { m_UpdateWhenRotate = update; }
    void SetMask(Engine::Ref<Engine::RectMask> mask) { m_Mask = std::move(mask); }

private:
    struct Insets {
        float left, right, top, bottom;
    };

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void CheckSides();
    /// Moves one edge by the change of its inset, on the rectangle and the mask.
    void MoveEdge(Engine::RectTransform& rect, int axis, bool minEdge, float change);

    bool m_UpdateWhenRotate = true;
    Engine::Ref<Engine::RectMask> m_Mask;
    float m_MovedOnLeft = 0;
    float m_MovedOnRight = 0;
    float m_MovedOnTop = 0;
    float m_MovedOnBottom = 0;
    Engine::Rect m_SetFor{0, 0, 0, 0};
    bool m_Started = false;
};

/// Logs the screen's size, its safe area and the four insets once at start-up, on devices that have insets.
class GUISafeAreaDebug : public Engine::Component {
public:
    static void Describe(Engine::Type<GUISafeAreaDebug>& type) {
        type.Name("Tarnwick::Core::GUISafeAreaDebug").Base<Engine::Component>();
    }

private:
    void Start() override;
};

}  // namespace Tarnwick::Core
