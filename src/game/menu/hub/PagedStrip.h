#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
}
namespace Tarnwick::Core {
class GUIModule;
class GUISwipeDetection;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class FeatureIndicatorGui;

/// The paging of a carousel: a row of page dots rented from the pool, the page on show, a step to the next page
/// every 4 seconds, and sideways swipes (while no dialog is open) or a dot to move. Its owner shows the pages.
class PagedStrip {
public:
    using ShowPage = std::function<void(int)>;
    struct Parts {
        Engine::Ref<Tarnwick::Core::GuiPool> pool;
        Engine::Ref<Tarnwick::Core::GUIModule> guiModule;
        Engine::Ref<Tarnwick::Core::GUISwipeDetection> swipeDetection;
        Engine::Ref<Engine::RectTransform> indicatorsParent;
        Engine::Ref<Engine::RectTransform> bottomBackground;
    };

    static constexpr float kSwitchTime = 4.0f;
    static constexpr float kIndicatorWidth = 48;
    static constexpr float kIndicatorMargin = 70;

    PagedStrip() = default;
    PagedStrip(const PagedStrip&) = delete;
    PagedStrip& operator=(const PagedStrip&) = delete;
    ~PagedStrip();

    void Bind(Parts parts, ShowPage showPage);
    /// `dots` page dots, and `pages` pages to step through; the position stays when it is still a page.
    void SetPages(int pages, int dots);
    /// Shows the current page and starts stepping; swipes move the pages while `swipes`.
    void Start(bool swipes);
    /// No dots, no swipes, back to the first page, no stepping.
    void Stop();
    /// Shows page i without moving the stepping position.
    void Show(int index);
    void Next();
    void Previous();
    void OnSwipe(Engine::Vector2 direction);
    /// A frame's time; steps once the switch time has passed.
    void Tick(float deltaTime);
    int current() const { return m_CurrentIndex; }
    int pages() const { return m_Pages; }

private:
    void SetDots(int count);
    void ConnectSwipe(bool connect);

    Parts m_Parts;
    ShowPage m_ShowPage;
    std::vector<Engine::Ref<FeatureIndicatorGui>> m_Indicators;
    int m_Pages = 0;
    int m_CurrentIndex = 0;
    bool m_ConnectedSwipe = false;
    bool m_Running = false;
    float m_Time = 0;
};

}  // namespace Kelvo
