#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

/// One of the two tab buttons of an alliance event's leaderboard: raised and lit while its tab shows.
class AllianceEventLeaderBoardTopButton : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceEventLeaderBoardTopButton>& type);
    using OpenTab = std::function<void(int32_t index)>;

    /// Once: the tab index the button opens, through `openTab`.
    void FirstInitialize(int32_t index, OpenTab openTab);
    void Initialize(bool animate, bool highlighted, float duration);
    void SetInteractable(bool on);
    /// Lit while its tab shows, over `duration` (at once for 0), and tappable only while it does not.
    void ShowSelected(bool selected, float duration);

private:
    void OnDestroy() override;
    void OnClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::RectTransform> m_Rectangle;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::Text> m_Text;

    int32_t m_Index = 0;
    OpenTab m_OpenTab;
    Engine::Tween m_Tweens[4];
};

}  // namespace Kelvo
