#pragma once
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/gui/tabs/GUITabButton.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

/// A tab button of the shop: the open tab's button rises with a bounce, its icon grows and its glow lights, the
/// others sink back half faded with their label showing. A locked tab's button is grey with a padlock and ignores taps.
class ShopTopButton : public Tarnwick::Core::GUITabButton {
public:
    static void Describe(Engine::Type<ShopTopButton>& type);
    void Initialize(bool animate, bool isHighlighted, float duration) override;
    void SetLock(bool locked);
    bool locked() const { return m_Locked; }

    static constexpr float m_OffsetTopY = 10.0f;
    static constexpr float m_OffsetMiddleY = 6.0f;
    static constexpr float m_OffsetBottomY = 0.0f;

private:
    void OnDestroy() override;
    void Stop();
    void SetAtOnce(bool isHighlighted);
    void AnimateTo(bool isHighlighted, float duration);
    void Keep(Engine::Tween tween);

    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::RectTransform> m_ImageRectTransform;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Button> m_ButtonForLock;
    Engine::Ref<Engine::GameObject> m_LockImage;
    std::vector<Engine::Ref<Engine::Image>> m_Images;
    std::vector<Engine::Tween> m_Tweens;
    bool m_Locked = false;
};

}  // namespace Kelvo
