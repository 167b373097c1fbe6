#pragma once
#include <utility>
#include <vector>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo::MapParts {

// Small steps the campaign map's widgets share: showing a part, reading whether it shows, and the fades and
// slides whose owner is the part itself, so that they die with it.

template <class T>
void Show(const Engine::Ref<T>& part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}
template <class T>
bool Shown(const Engine::Ref<T>& part) {
    return part && part->gameObject().activeSelf();
}
inline void KillAll(std::vector<Engine::Tween>& list, bool complete = false) {
    for (auto& tween : std::exchange(list, {})) tween.Kill(complete);
}
inline Engine::Tween Fade(const Engine::Ref<Engine::CanvasGroup>& group, float alpha, float seconds) {
    if (!group) return {};
    return Engine::Tween::To(
        group.get(), [group] { return group->alpha(); }, [group](float value) { group->SetAlpha(value); }, alpha,
        seconds);
}
inline Engine::Tween Fade(const Engine::Ref<Engine::Graphic>& graphic, float alpha, float seconds) {
    if (!graphic) return {};
    return Engine::Tween::To(
        graphic.get(), [graphic] { return graphic->alpha(); }, [graphic](float value) { graphic->SetAlpha(value); },
        alpha, seconds);
}
inline Engine::Tween ColorTo(const Engine::Ref<Engine::Graphic>& graphic, Engine::Color color, float seconds) {
    if (!graphic) return {};
    return Engine::Tween::To(
        graphic.get(), [graphic] { return graphic->color(); },
        [graphic](Engine::Color value) { graphic->SetColor(value); }, color, seconds);
}
inline Engine::Tween AnchorMinTo(const Engine::Ref<Engine::RectTransform>& rect, Engine::Vector2 anchor,
                                 float seconds) {
    if (!rect) return {};
    return Engine::Tween::To(
        rect.get(), [rect] { return rect->anchorMin(); }, [rect](Engine::Vector2 value) { rect->SetAnchorMin(value); },
        anchor, seconds);
}
inline Engine::Tween AnchorMaxTo(const Engine::Ref<Engine::RectTransform>& rect, Engine::Vector2 anchor,
                                 float seconds) {
    if (!rect) return {};
    return Engine::Tween::To(
        rect.get(), [rect] { return rect->anchorMax(); }, [rect](Engine::Vector2 value) { rect->SetAnchorMax(value); },
        anchor, seconds);
}
inline Engine::Tween AnchoredYTo(const Engine::Ref<Engine::RectTransform>& rect, float y, float seconds) {
    if (!rect) return {};
    return Engine::Tween::ToAxis(
        rect.get(), [rect] { return rect->anchoredPosition(); },
        [rect](Engine::Vector2 value) { rect->SetAnchoredPosition(value); }, 1, y, seconds);
}
inline void SetAlpha(const Engine::Ref<Engine::Graphic>& graphic, float alpha) {
    if (graphic) graphic->SetAlpha(alpha);
}
inline void SetAlpha(const Engine::Ref<Engine::CanvasGroup>& group, float alpha) {
    if (group) group->SetAlpha(alpha);
}

/// Shows or hides a widget with its group: at once, or with a fade that keeps taps out until it has ended and
/// deactivates a hidden widget at its end. The fade goes into `tweens`, which is stopped first.
inline void SetCanvasGroup(const Engine::Ref<Engine::GameObject>& widget, const Engine::Ref<Engine::CanvasGroup>& group,
                           bool show, bool instant, float dur, std::vector<Engine::Tween>& tweens) {
    KillAll(tweens);
    if (!widget) return;
    const float target = show ? 1.f : 0.f;
    if (instant || !group) {
        widget->SetActive(show);
        SetAlpha(group, target);
        if (group) group->SetInteractable(show);
        return;
    }
    if (show) widget->SetActive(true);
    if (!widget->activeSelf()) return;
    group->SetInteractable(false);
    auto tween = Fade(group, target, dur);
    tween.OnComplete([group, widget, show] {
        if (show)
            group->SetInteractable(true);
        else if (widget)
            widget->SetActive(false);
    });
    tweens.push_back(tween);
}

/// Where the sliding map content sits: in view, or a whole width to the left or right of it.
namespace Anchors {
inline const Engine::Vector2 kLeftMin{-1, 0}, kLeftMax{0, 1};
inline const Engine::Vector2 kRightMin{1, 0}, kRightMax{2, 1};
inline const Engine::Vector2 kHomeMin{0, 0}, kHomeMax{1, 1};
}  // namespace Anchors

/// The next-district hint at rest: the arrow white at its size, no glow.
inline void ResetHint(std::vector<Engine::Tween>& tweens, const Engine::Ref<Engine::Image>& arrow,
                      const Engine::Ref<Engine::Image>& glow) {
    KillAll(tweens);
    if (glow) glow->SetColor(KelvoColors::transparent());
    if (arrow) {
        arrow->SetColor({1, 1, 1, 1});
        arrow->transform().SetLocalScale({1, 1, 1});
    }
}

/// The next-district hint calling the player on: the glow and the arrow turn gold and the arrow beats.
inline void PulseHint(std::vector<Engine::Tween>& tweens, const Engine::Ref<Engine::Image>& arrow,
                      const Engine::Ref<Engine::Image>& glow) {
    KillAll(tweens);
    tweens.push_back(ColorTo(glow, KelvoColors::yellowBoss().WithAlpha(0.5f), 0.3f));
    tweens.push_back(ColorTo(arrow, KelvoColors::yellowBoss(), 0.3f));
    if (arrow)
        tweens.push_back(Engine::Tween::To(
                             arrow.get(), [arrow] { return arrow->transform().localScale(); },
                             [arrow](Engine::Vector3 scale) { arrow->transform().SetLocalScale(scale); },
                             Engine::Vector3(1.25f, 1.25f, 1), 0.6f)
                             .SetLoops(-1, Engine::LoopType::Yoyo));
}

/// A bottom button to a neighbouring district: there and taking taps only where that district exists (an empty
/// frame would say nothing), named, and dimmed with a padlock while the district is locked.
inline void ShowDistrictButton(const Engine::Ref<Engine::Button>& button, const Engine::Ref<Engine::Text>& label,
                               const Engine::Ref<Engine::Image>& lock, bool exists, bool locked,
                               const std::string& text) {
    if (button) {
        button->SetInteractable(exists);
        button->gameObject().SetActive(exists);
    }
    if (label) {
        label->SetText(exists ? text : std::string());
        label->SetAlpha(exists && locked ? 0.5f : 1.f);
    }
    Show(lock, exists && locked);
}

/// How long a node takes to light the stars from `before` to `after`, in steps of `dur`: a first win also
/// lights the node itself.
inline float FinishSeconds(float dur, int before, int after) {
    constexpr int kStarFrames = 6, kSettleFrames = 20;
    return dur * static_cast<float>((after - before + (before == 0 ? 1 : 0)) * kStarFrames + kSettleFrames);
}
/// How long a node takes to open, in steps of `dur`.
inline float UnlockSeconds(float dur) {
    constexpr int kUnlockFrames = 44;
    return dur * kUnlockFrames;
}

/// Whether any dialog is up; a destroyed one still listed does not count.
inline bool AnyDialogVisible(const Engine::Ref<Tarnwick::Core::GUIModule>& guiModule) {
    if (!guiModule) return false;
    for (const auto& dialog : guiModule->visibleDialogs)
        if (dialog.Lock()) return true;
    return false;
}

}  // namespace Kelvo::MapParts
