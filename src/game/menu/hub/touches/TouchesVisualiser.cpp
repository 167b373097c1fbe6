/*
 * Every frame, turns the touches still on the screen into canvas positions and gives each to an
 * indicator kept by finger id. A finger that has an indicator restarts it at the new place, while
 * a new finger takes one from the pool or a fresh copy of the prefab. Indicators that report they
 * are finished then leave the map for the pool.
 */
#include "game/menu/hub/touches/TouchesVisualiser.h"

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace Kelvo {

KELVO_REGISTER(TouchesVisualiser);

Engine::Vector2 TouchesVisualiser::ToCanvas(Engine::Vector2 screen, Engine::Vector2 screenSize,
                                            Engine::Vector2 canvasSize) {
    // On a 1000 by 500 screen and an 800 by 400 canvas, a touch at (750, 250) gives (0.25 * 800, 0
    // * 400), which is (200, 0).
    return {(screen.x / screenSize.x - 0.5f) * canvasSize.x, (screen.y / screenSize.y - 0.5f) * canvasSize.y};
}

void TouchesVisualiser::Update() {
    if (!m_CanvasRectTransform || !m_Prefab) return;
    const Engine::Vector2 screen{static_cast<float>(Engine::Screen::width()),
                                 static_cast<float>(Engine::Screen::height())};
    for (int i = 0; i < Engine::InputSystem::touchCount(); ++i) {
        const Engine::Touch& touch = Engine::InputSystem::GetTouch(i);
        // A lifted finger stops feeding its indicator, which plays to its end and is collected
        // below.
        if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled) continue;
        Show(touch.fingerId, ToCanvas(touch.position, screen, m_CanvasRectTransform->size()));
    }
    // Walks a copy, since erasing from the map being walked would invalidate the loop's iterator.
    // An entry with a null indicator is erased without being pooled.
    for (const auto& [fingerId, indicator] : std::map(m_Indicators)) {
        if (indicator && !indicator->isFinished()) continue;
        if (indicator) {
            indicator->BeforeHide();
            m_Pool.push_back(indicator);
        }
        m_Indicators.erase(fingerId);
    }
}

void TouchesVisualiser::Show(int fingerId, Engine::Vector2 position) {
    if (auto found = m_Indicators.find(fingerId); found != m_Indicators.end() && found->second) {
        found->second->UpdateIndicator(position);
        return;
    }
    Engine::Ref<TouchIndicator> indicator;
    // One indicator always stays in the pool.
    if (m_Pool.size() >= 2) {
        indicator = m_Pool.back();
        m_Pool.pop_back();
    } else {
        auto made = Engine::Instantiate(m_Prefab->gameObject(), &m_CanvasRectTransform->transform());
        indicator = made ? made->GetComponent<TouchIndicator>() : Engine::Ref<TouchIndicator>();
    }
    // The finger gets no entry here, so its next frame on the screen tries again.
    if (!indicator) return;
    indicator->transform().SetLocalScale({1, 1, 1});
    indicator->Initialize(position);
    m_Indicators[fingerId] = indicator;
}

}  // namespace Kelvo
