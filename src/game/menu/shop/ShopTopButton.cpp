/*
 * Switches a tab button between two fixed looks, highlighted and plain, and applies a lock
 * independently of them. Initialize kills the running tweens first, then either writes the target
 * look at once or tweens towards it. Both routes take their end values from the same two
 * constants, so they finish in the same state. Tweens go through Keep into m_Tweens, which lets a
 * later change or the button's destruction stop them.
 */
#include "game/menu/shop/ShopTopButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiTweens.h"

namespace Kelvo {

KELVO_REGISTER(ShopTopButton);

namespace {
// One complete visual state. offsetY is the anchored y of the background, and the label is hidden
// exactly where the glow is lit.
struct Look {
    float iconScale, offsetY, backgroundAlpha, glowAlpha, labelAlpha;
};
constexpr Look kHighlighted{1.2f, ShopTopButton::m_OffsetMiddleY, 1.f, 0.5f, 0.f};
constexpr Look kPlain{1.f, ShopTopButton::m_OffsetBottomY, 0.5f, 0.f, 1.f};
}  // namespace

void ShopTopButton::Describe(Engine::Type<ShopTopButton>& type) {
    type.Name("Kelvo::ShopTopButton")
        .Base<Tarnwick::Core::GUITabButton>()
        .Field("m_Background", &ShopTopButton::m_Background)
        .Field("m_Glow", &ShopTopButton::m_Glow)
        .Field("m_ImageRectTransform", &ShopTopButton::m_ImageRectTransform)
        .Field("m_Text", &ShopTopButton::m_Text)
        .Field("m_ButtonForLock", &ShopTopButton::m_ButtonForLock)
        .Field("m_LockImage", &ShopTopButton::m_LockImage)
        .Field("m_Images", &ShopTopButton::m_Images);
}

void ShopTopButton::Stop() {
    for (auto& tween : m_Tweens)
        if (tween.IsActive()) tween.Kill();
    m_Tweens.clear();
}

// Tweens are killed before the base class tears down, because the bounce callback captures this.
void ShopTopButton::OnDestroy() {
    Stop();
    GUITabButton::OnDestroy();
}

void ShopTopButton::Keep(Engine::Tween tween) { m_Tweens.push_back(tween.SetUpdate(true)); }

// Old tweens must go first, or they would keep writing over the new look. A duration of zero or
// less takes the immediate route even when animate is set.
void ShopTopButton::Initialize(bool animate, bool isHighlighted, float duration) {
    Stop();
    if (animate && duration > 0)
        AnimateTo(isHighlighted, duration);
    else
        SetAtOnce(isHighlighted);
}

void ShopTopButton::SetAtOnce(bool isHighlighted) {
    const Look& look = isHighlighted ? kHighlighted : kPlain;
    if (m_ImageRectTransform) m_ImageRectTransform->transform().SetLocalScale({look.iconScale, look.iconScale, 1});
    if (m_Background) {
        auto& rect = *m_Background->GetComponent<Engine::RectTransform>();
        // Only y belongs to the look; x keeps its laid-out value.
        rect.SetAnchoredPosition({rect.anchoredPosition().x, look.offsetY});
        m_Background->SetAlpha(look.backgroundAlpha);
    }
    if (m_Glow) m_Glow->SetAlpha(look.glowAlpha);
    if (m_Text) m_Text->SetAlpha(look.labelAlpha);
}

void ShopTopButton::AnimateTo(bool isHighlighted, float duration) {
    const Look& look = isHighlighted ? kHighlighted : kPlain;
    if (m_ImageRectTransform)
        Keep(Engine::UiTweens::ScaleTo(m_ImageRectTransform->transform(), {look.iconScale, look.iconScale, 1},
                                       duration));
    if (m_Background) {
        auto rect = m_Background->GetComponent<Engine::RectTransform>();
        // With a duration of 0.4 the background climbs to 10 in 0.2, then drops to 6 in another
        // 0.2, so it ends together with the other tweens.
        if (isHighlighted) {
            // Up past its place, then settling down onto it.
            Keep(Engine::UiTweens::AnchoredY(*rect, m_OffsetTopY, duration * 0.5f)
                     .SetEase(Engine::Ease::OutSine)
                     .OnComplete([this, rect, duration] {
                         // The second leg is created only when the first completes, so rect is
                         // checked again here. Keep puts it in m_Tweens, within reach of Stop.
                         if (rect)
                             Keep(Engine::UiTweens::AnchoredY(*rect, m_OffsetMiddleY, duration * 0.5f)
                                      .SetEase(Engine::Ease::InSine));
                     }));
        } else {
            Keep(Engine::UiTweens::AnchoredY(*rect, look.offsetY, duration));
        }
        Keep(Engine::UiTweens::Fade(*m_Background, look.backgroundAlpha, duration));
    }
    if (m_Glow) Keep(Engine::UiTweens::Fade(*m_Glow, look.glowAlpha, duration));
    if (m_Text) Keep(Engine::UiTweens::Fade(*m_Text, look.labelAlpha, duration));
}

void ShopTopButton::SetLock(bool locked) {
    m_Locked = locked;
    if (m_LockImage) m_LockImage->SetActive(locked);
    if (m_ButtonForLock) m_ButtonForLock->SetInteractable(!locked);
    // Unlocking sets an empty material reference, which removes the greyscale one from each image.
    const auto material = locked ? Engine::UiMaterial::Greyscale() : Engine::Ref<Engine::UiMaterial>();
    for (const auto& image : m_Images)
        if (image) image->SetMaterial(material);
}

}  // namespace Kelvo
