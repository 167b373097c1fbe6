/*
 * Dims the screen around a lit window and can let a tap close the overlay. `SetHighlight` and
 * `SetHighlightOutOfScreen` both place the centre image and then hand the window's corner and size
 * to `LayOut`, which fits four panels around it. Tapping is separate: `SetTapToContinue` sets the
 * flag that `OnButton` checks before it asks the GUI module to hide the overlay.
 */
#include "game/menu/tutorial/overlays/TutorialHighlightOverlay.h"

#include "engine/core/Log.h"
#include "engine/ui/UiTweens.h"
#include "framework/gui/module/GUIModule.h"

namespace Kelvo {

KELVO_REGISTER(TutorialHighlightOverlay);

namespace {
constexpr float kTapFadeSeconds = 0.2f;
/// A lit window far off the screen, so that the panels dim all of it.
constexpr Engine::Vector2 kOutOfScreenCentre{-2000, -2000};
constexpr float kOutOfScreenOffset = 4000;
constexpr float kOutOfScreenSize = 49;
}  // namespace

void TutorialHighlightOverlay::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                         Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule) {
    m_SoundsManager = std::move(soundsManager.value);
    m_GuiModule = std::move(guiModule.value);
}

void TutorialHighlightOverlay::FirstInitialize() {
    GUIOverlay::FirstInitialize();
    if (m_Button) m_Button->onClick.Add(this, &TutorialHighlightOverlay::OnButton);
}

void TutorialHighlightOverlay::OnDestroy() {
    if (m_Button) m_Button->onClick.Remove(this, &TutorialHighlightOverlay::OnButton);
    GUIOverlay::OnDestroy();
}

void TutorialHighlightOverlay::SetHighlight(const Engine::Ref<Engine::RectTransform>& targetRectTransform) {
    if (!targetRectTransform || !m_RectTransform) return;
    const auto corners = targetRectTransform->GetWorldCorners();
    // The mean of the corners is the target's centre whatever its pivot is.
    const Engine::Vector3 world = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    const Engine::Vector2 centre(m_RectTransform->transform().InverseTransformPoint(world));
    const Engine::Vector2 size = targetRectTransform->rect().size();
    if (m_CenterImage) {
        auto& lit = m_CenterImage->rectTransform();
        lit.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        lit.SetPivot({0.5f, 0.5f});
        // The centre is taken from the overlay's pivot; the lit window is anchored at the overlay's middle.
        lit.SetAnchoredPosition(centre - m_RectTransform->rect().center());
        lit.SetSizeDelta(size);
    }
    const Engine::Vector2 overlay = m_RectTransform->rect().size();
    const Engine::Vector2 pivot = m_RectTransform->pivot();
    // Moves the origin from the overlay's pivot to its lower-left corner, then steps back half the
    // window. With a 1000 by 600 overlay, a central pivot, a centre of (100, 50) and a size of 200
    // by 100, the result is (500, 300).
    LayOut({centre.x + overlay.x * pivot.x - size.x / 2, centre.y + overlay.y * pivot.y - size.y / 2}, size);
}

void TutorialHighlightOverlay::SetHighlightOutOfScreen() {
    if (m_CenterImage) {
        auto& lit = m_CenterImage->rectTransform();
        lit.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        lit.SetAnchoredPosition(kOutOfScreenCentre);
        lit.SetSizeDelta({kOutOfScreenSize, kOutOfScreenSize});
    }
    // On a 1920 by 1080 overlay the left panel becomes 4000 wide and so covers the whole width by
    // itself.
    LayOut({kOutOfScreenOffset, kOutOfScreenOffset}, {kOutOfScreenSize, kOutOfScreenSize});
}

/// `origin` is the lit window's lower-left corner from the overlay's lower-left corner.
void TutorialHighlightOverlay::LayOut(Engine::Vector2 origin, Engine::Vector2 size) {
    if (!m_RectTransform) return;
    const Engine::Vector2 overlay = m_RectTransform->rect().size();
    const float left = origin.x, bottom = origin.y;
    // What is left beyond the window: in a 1000 by 600 overlay, a window of 200 by 100 at (500,
    // 300) leaves 300 on the right and 200 at the top.
    const float right = overlay.x - (left + size.x);
    const float top = overlay.y - (bottom + size.y);
    // Left and right panels keep their full height; the top and bottom ones span between them.
    if (m_LeftSide) {
        // Anchors and pivot on the left edge make the width grow inwards from there; the zero x
        // below pins the panel to that edge.
        m_LeftSide->SetAnchors({0, 0}, {0, 1});
        m_LeftSide->SetPivot({0, 0.5f});
        m_LeftSide->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, left);
        m_LeftSide->SetAnchoredPosition({0, m_LeftSide->anchoredPosition().y});
    }
    if (m_RightSide) {
        // The mirror image of the left panel, held to the right edge.
        m_RightSide->SetAnchors({1, 0}, {1, 1});
        m_RightSide->SetPivot({1, 0.5f});
        m_RightSide->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, right);
        m_RightSide->SetAnchoredPosition({0, m_RightSide->anchoredPosition().y});
    }
    if (m_TopSide) {
        m_TopSide->SetAnchors({0, 1}, {1, 1});
        m_TopSide->SetPivot({0.5f, 1});
        // Offsets count from the top edge here, so inward is negative. With 500, 300 and 200 for
        // left, right and top in a width of 1000, the panel spans x 500 to 700 and reaches 200
        // down.
        m_TopSide->SetOffsetMin({left, -top});
        m_TopSide->SetOffsetMax({-right, 0});
    }
    if (m_BottomSide) {
        m_BottomSide->SetAnchors({0, 0}, {1, 0});
        m_BottomSide->SetPivot({0.5f, 0});
        // Anchored to the bottom edge, where upward is positive, so `bottom` goes in unsigned.
        m_BottomSide->SetOffsetMin({left, 0});
        m_BottomSide->SetOffsetMax({-right, bottom});
    }
}

void TutorialHighlightOverlay::SetTapToContinue(bool enableTap, bool animate, float alpha) {
    // Set before the check below, so the tap is switched on or off even when there is no canvas
    // group to show it.
    m_ButtonClickEnabled = enableTap;
    if (!m_TapPartCanvasGroup) return;
    // A fade still running would overwrite the alpha set next.
    if (m_TapFade.IsActive()) m_TapFade.Kill();
    if (!animate) {
        m_TapPartCanvasGroup->SetAlpha(alpha);
        return;
    }
    m_TapFade = Engine::UiTweens::Fade(*m_TapPartCanvasGroup, alpha, kTapFadeSeconds);
    // The sound belongs to an animated appearance: the immediate path has already returned, and
    // switching the tap off stays silent.
    if (enableTap && m_SoundsManager && m_TutorialTapToContinue)
        m_SoundsManager->PlayMenuSound(m_TutorialTapToContinue);
}

void TutorialHighlightOverlay::OnButton() {
    // The handler stays on the button from initialisation until destruction, so this flag alone
    // decides whether a tap counts.
    if (!m_ButtonClickEnabled) return;
    Engine::Log::Info("Tapped");
    if (m_GuiModule) m_GuiModule->HideOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

}  // namespace Kelvo
