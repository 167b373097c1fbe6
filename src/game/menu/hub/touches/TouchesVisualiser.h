#pragma once
#include <map>
#include <vector>

#include "framework/core/scenes/GameManager.h"
#include "game/menu/hub/touches/TouchIndicator.h"

namespace Kelvo {

/// Draws an indicator under every finger on the screen, from a small pool of them that always keeps one back.
class TouchesVisualiser : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<TouchesVisualiser>& type) {
        type.Name("Kelvo::TouchesVisualiser")
            .Base<Tarnwick::Core::GameManager>()
            .Field("m_CanvasRectTransform", &TouchesVisualiser::m_CanvasRectTransform)
            .Field("m_Prefab", &TouchesVisualiser::m_Prefab);
    }
    /// A screen position in pixels on the canvas, whose origin is its centre.
    static Engine::Vector2 ToCanvas(Engine::Vector2 screen, Engine::Vector2 screenSize, Engine::Vector2 canvasSize);
    size_t shownCount() const { return m_Indicators.size(); }
    size_t pooledCount() const { return m_Pool.size(); }

private:
    void Update() override;
    void Show(int fingerId, Engine::Vector2 position);

    Engine::Ref<Engine::RectTransform> m_CanvasRectTransform;
    Engine::Ref<TouchIndicator> m_Prefab;
    std::map<int, Engine::Ref<TouchIndicator>> m_Indicators;
    std::vector<Engine::Ref<TouchIndicator>> m_Pool;
};

}  // namespace Kelvo
