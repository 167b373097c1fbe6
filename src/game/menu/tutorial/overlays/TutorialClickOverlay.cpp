/*
 * Opens a hole over one control: `Frame` lays four blockers and a pair of frame images around the
 * target, then `Pulse` animates that pair. `SetPosition` loops the pulse by itself, while
 * `SetSynchronizedPosition` starts a new one at each step of another tween. `Frame` must come
 * before `Pulse`, since it picks the shape and stores the size from which the outer frame grows.
 * Apart from this, `SetClickThrough` shows one of two proxy buttons, whose press runs the stored
 * action.
 */
#include "game/menu/tutorial/overlays/TutorialClickOverlay.h"

#include "engine/core/Mathf.h"
#include "engine/ui/UiTweens.h"

namespace Kelvo {

KELVO_REGISTER(TutorialClickOverlay);

namespace {

constexpr float kFrameAlpha = 0.77f;
constexpr float kInnerPulseAlpha = 0.9f;
constexpr float kOuterPulseAlpha = 0.8f;
// Indexes into `m_InputForceColliders`, so that list must be filled in this order.
enum Side : size_t { Left, Top, Right, Bottom };

void SetAlpha(const Engine::Ref<Engine::Image>& image, float alpha) {
    if (image) image->SetAlpha(alpha);
}

}  // namespace

void TutorialClickOverlay::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager) {
    m_SoundsManager = std::move(soundsManager.value);
}

void TutorialClickOverlay::FirstInitialize() {
    GUIOverlay::FirstInitialize();
    for (const auto& button : {m_ClickThroughButton, m_ClickThroughSafeAreaButton}) {
        if (!button) continue;
        button->onClick.Add(this, &TutorialClickOverlay::OnClickThrough);
        // Both proxies stay hidden until `SetClickThrough` chooses one.
        button->gameObject().SetActive(false);
    }
}

// Gives a point measured from the overlay's centre. In a 1000 by 600 overlay with its pivot in the
// lower-left corner, the local point (700, 300) becomes (200, 0).
Engine::Vector2 TutorialClickOverlay::ToLocal(const Engine::Vector3& world) const {
    const Engine::Vector3 local = m_RectTransform->transform().InverseTransformPoint(world);
    // From the pivot to the rectangle's centre.
    return Engine::Vector2(local) - m_RectTransform->rect().center();
}

void TutorialClickOverlay::Frame(const Engine::Ref<Engine::RectTransform>& target, bool useHex, bool visible) {
    m_UseHex = useHex;
    // Without a target the blockers and frames keep their earlier layout, though the shape choice
    // above has already changed.
    if (!target || !m_RectTransform) return;
    const auto corners = target->GetWorldCorners();
    const Engine::Vector2 lowerLeft = ToLocal(corners[0]);
    const Engine::Vector2 upperRight = ToLocal(corners[2]);
    const Engine::Vector2 centre = ToLocal((corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f);
    const Engine::Vector2 overlaySize = m_RectTransform->rect().size();
    const float halfWidth = overlaySize.x / 2, halfHeight = overlaySize.y / 2;

    // The side blockers keep their full height and the top and bottom ones span between them, so the hole lets
    // touches reach the control and no part of the screen is dimmed twice.
    auto& blockers = m_InputForceColliders;
    // Half the overlay's size turns a distance from the centre into an offset from an edge. In an
    // overlay 1000 wide, a target starting at x -200 gives -700, so this blocker ends 700 short of
    // the right edge, 300 from the left. This holds for blockers anchored across the whole
    // overlay; the anchors are not set here.
    if (blockers.size() > Left && blockers[Left])
        blockers[Left]->SetOffsetMax({lowerLeft.x - halfWidth, blockers[Left]->offsetMax().y});
    if (blockers.size() > Top && blockers[Top]) {
        // The lower edge is counted from the overlay's bottom: at a height of 600, a target whose
        // top is at y 50 gives 350.
        blockers[Top]->SetOffsetMin({lowerLeft.x + halfWidth, upperRight.y + halfHeight});
        blockers[Top]->SetOffsetMax({upperRight.x - halfWidth, blockers[Top]->offsetMax().y});
    }
    if (blockers.size() > Right && blockers[Right])
        blockers[Right]->SetOffsetMin({upperRight.x + halfWidth, blockers[Right]->offsetMin().y});
    if (blockers.size() > Bottom && blockers[Bottom]) {
        blockers[Bottom]->SetOffsetMin({lowerLeft.x + halfWidth, blockers[Bottom]->offsetMin().y});
        // The upper edge is counted from the overlay's top: at a height of 600, a target whose
        // bottom is at y -50 gives -350, which is 250 above the bottom.
        blockers[Bottom]->SetOffsetMax({upperRight.x - halfWidth, lowerLeft.y - halfHeight});
    }

    const Engine::Vector2 targetSize = upperRight - lowerLeft;
    const auto& inner = innerFrame();
    const auto& outer = outerFrame();
    // Kept for `Pulse`, which returns the outer frame to this size. A target of 200 by 100 gives
    // an outer frame of 396 by 296 and an inner one of 356 by 256.
    m_OuterBorderSize = targetSize + Engine::Vector2(kOuterMargin);
    for (const auto& [image, size] :
         {std::pair{inner, targetSize + Engine::Vector2(kInnerMargin)}, std::pair{outer, m_OuterBorderSize}}) {
        if (!image) continue;
        auto& rect = image->rectTransform();
        // With both anchors in the middle, the size delta is the full size and the position counts
        // from the overlay's centre, as `centre` does.
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetAnchoredPosition(centre);
        rect.SetSizeDelta(size);
    }
    SetAlpha(inner, visible ? kFrameAlpha : 0);
    SetAlpha(outer, visible ? kFrameAlpha : 0);
    // Hides the pair of the other shape, which an earlier call may have left showing.
    SetAlpha(useHex ? m_InnerBorder : m_InnerHex, 0);
    SetAlpha(useHex ? m_OuterBorder : m_OuterHex, 0);
}

void TutorialClickOverlay::SetPosition(const Engine::Ref<Engine::RectTransform>& targetRectTransform, bool useHex,
                                       bool visible) {
    Frame(targetRectTransform, useHex, visible);
    // An invisible call starts no pulse, but the blockers are already laid around the target.
    if (visible) Pulse(kPulseSeconds, true);
    SetAsCorrectSibling();
}

void TutorialClickOverlay::SetSynchronizedPosition(const Engine::Ref<Engine::RectTransform>& targetRectTransform,
                                                   Engine::Tween synchronizeTween, bool useHex, bool visible) {
    Frame(targetRectTransform, useHex, visible);
    m_SynchronizeTween = synchronizeTween;
    // While connected, a further call lays out the frame again but adds no second callback, so one
    // step does not start two pulses.
    if (!visible || m_ConnectedToSync || !synchronizeTween.IsActive()) return;
    const float duration = synchronizeTween.Duration(false);
    // The first pulse starts at once and plays a single time; each completed step of the other
    // tween then starts the next.
    Pulse(duration, false);
    const int generation = ++m_SyncGeneration;
    // The callback sits on a tween this overlay does not own and may outlast it, hence a weak
    // reference that is locked at each step.
    Engine::Weak<TutorialClickOverlay> self(this);
    m_SynchronizeTween.AddOnStepComplete([self, generation, duration] {
        auto overlay = self.Lock();
        if (overlay && overlay->m_ConnectedToSync && overlay->m_SyncGeneration == generation)
            overlay->Pulse(duration, false);
    });
    m_ConnectedToSync = true;
}

void TutorialClickOverlay::PlayGlow() {
    if (m_SoundsManager && m_TutorialClickGlow) m_SoundsManager->PlayMenuSound(m_TutorialClickGlow);
}

void TutorialClickOverlay::Pulse(float duration, bool looping) {
    // The old tweens must go before the reset below, or they would go on writing alpha and size.
    StopTweens();
    for (const auto& image : {m_InnerBorder, m_OuterBorder, m_InnerHex, m_OuterHex}) SetAlpha(image, 0);
    const auto& inner = innerFrame();
    const auto& outer = outerFrame();
    // A growth that was cut short leaves the frame at some size in between, so it is put back
    // first.
    if (outer) outer->rectTransform().SetSizeDelta(m_OuterBorderSize);
    PlayGlow();
    const int loops = looping ? -1 : 1;
    if (inner) {
        auto fade = Engine::UiTweens::Fade(*inner, kInnerPulseAlpha, duration)
                        .SetEase(m_InnerHighlightAlphaCurve)
                        .SetLoops(loops, Engine::LoopType::Restart);
        // A looping pulse repeats the sound at each loop. A single one needs no callback, because
        // the next `Pulse` plays the sound itself.
        if (looping) fade.OnStepComplete([this] { PlayGlow(); });
        m_Tweens.push_back(fade);
    }
    if (outer) {
        m_Tweens.push_back(Engine::UiTweens::SizeTo(outer->rectTransform(),
                                                    m_OuterBorderSize + Engine::Vector2(kOuterGrowth), duration)
                               .SetLoops(loops, Engine::LoopType::Restart));
        // Same duration and loop count as the growth, so the two stay in step.
        m_Tweens.push_back(Engine::UiTweens::Fade(*outer, kOuterPulseAlpha, duration)
                               .SetEase(m_OuterHighlightAlphaCurve)
                               .SetLoops(loops, Engine::LoopType::Restart));
    }
}

size_t TutorialClickOverlay::runningTweens() const {
    size_t count = 0;
    for (const auto& tween : m_Tweens)
        if (tween.IsActive()) ++count;
    return count;
}

void TutorialClickOverlay::StopTweens() {
    for (auto& tween : m_Tweens)
        if (tween.IsActive()) tween.Kill();
    m_Tweens.clear();
}

void TutorialClickOverlay::SetClickThrough(std::function<void()> actionOnClickThrough,
                                           const Engine::Ref<Engine::RectTransform>& transformUnderScreen,
                                           bool isUsingSafeAreaScreen) {
    // Replaced even when no button is found below; an empty action makes a press do nothing.
    m_ClickThroughAction = std::move(actionOnClickThrough);
    const auto& chosen = isUsingSafeAreaScreen ? m_ClickThroughSafeAreaButton : m_ClickThroughButton;
    const auto& other = isUsingSafeAreaScreen ? m_ClickThroughButton : m_ClickThroughSafeAreaButton;
    // Only one proxy may take presses at a time.
    if (other) other->gameObject().SetActive(false);
    if (!chosen) return;
    chosen->gameObject().SetActive(true);
    // With no transform to copy, the button keeps the layout it has.
    if (!transformUnderScreen) return;
    auto& rect = chosen->rectTransform();
    const auto& source = *transformUnderScreen;
    // Anchors and pivot come first, because positions, sizes and offsets are measured against
    // them.
    rect.SetAnchors(source.anchorMin(), source.anchorMax());
    rect.SetPivot(source.pivot());
    Engine::Vector2 position = rect.anchoredPosition(), size = rect.sizeDelta();
    Engine::Vector2 offsetMin = rect.offsetMin(), offsetMax = rect.offsetMax();
    bool fixed[2];
    // Each axis is judged alone. Anchors from (0, 0.5) to (1, 0.5) stretch x, which copies the two
    // offsets, and fix y, which copies position and height.
    for (int axis = 0; axis < 2; ++axis) {
        // A fixed axis keeps a position and a size; a stretched one keeps its two offsets.
        fixed[axis] = Engine::Mathf::Approximately(source.anchorMin()[axis], source.anchorMax()[axis]);
        if (fixed[axis]) {
            position[axis] = source.anchoredPosition()[axis];
            size[axis] = source.sizeDelta()[axis];
        } else {
            offsetMin[axis] = source.offsetMin()[axis];
            offsetMax[axis] = source.offsetMax()[axis];
        }
    }
    // Offsets go in for both axes before the fixed ones are corrected. In the other order they
    // would overwrite the position and size just set.
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    for (int axis = 0; axis < 2; ++axis)
        if (fixed[axis]) {
            // Read again after the offsets have changed them, so that the other axis is written
            // back untouched.
            Engine::Vector2 anchored = rect.anchoredPosition(), delta = rect.sizeDelta();
            anchored[axis] = position[axis];
            delta[axis] = size[axis];
            rect.SetAnchoredPosition(anchored);
            rect.SetSizeDelta(delta);
        }
}

void TutorialClickOverlay::OnClickThrough() {
    if (m_ClickThroughAction) m_ClickThroughAction();
}

void TutorialClickOverlay::Hide() {
    GUIOverlay::Hide();
    m_ConnectedToSync = false;
    // Makes a callback still left on the other tween stale, even if the overlay connects again: a
    // connection numbered 1 is followed by 2 here and 3 for the next one.
    ++m_SyncGeneration;
    m_SynchronizeTween = {};
    StopTweens();
}

void TutorialClickOverlay::OnDisable() {
    for (const auto& button : {m_ClickThroughButton, m_ClickThroughSafeAreaButton})
        if (button) button->gameObject().SetActive(false);
    // Drops the action with whatever it captured; the next use must call `SetClickThrough` again.
    m_ClickThroughAction = nullptr;
    StopTweens();
    GUIOverlay::OnDisable();
}

void TutorialClickOverlay::OnDestroy() {
    for (const auto& button : {m_ClickThroughButton, m_ClickThroughSafeAreaButton})
        if (button) button->onClick.Remove(this, &TutorialClickOverlay::OnClickThrough);
    GUIOverlay::OnDestroy();
}

}  // namespace Kelvo
