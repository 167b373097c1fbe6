/*
 * Builds tweens that each drive one property of one element. Every method hands `Tween::To` the
 * element as owner, a getter, a setter, the end value and the duration. The lambdas capture a
 * plain pointer that does not keep the element alive, so the owner argument must stay the same
 * element the lambdas use.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Tween UiTweens::Fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* target = &group;
    return Tween::To(
        target, [target] { return target->alpha(); }, [target](float value) { target->SetAlpha(value); }, alpha,
        duration);
}

Tween UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* target = &graphic;
    return Tween::To(
        target, [target] { return target->alpha(); }, [target](float value) { target->SetAlpha(value); }, alpha,
        duration);
}

// Alpha moves along with the other channels, so pass the present alpha in `color` when only the
// tint should change.
Tween UiTweens::ColorTo(Graphic& graphic, const Color& color, float duration) {
    Graphic* target = &graphic;
    return Tween::To(
        target, [target] { return target->color(); }, [target](const Color& value) { target->SetColor(value); }, color,
        duration);
}

Tween UiTweens::FillTo(Image& image, float fillAmount, float duration) {
    Image* target = &image;
    return Tween::To(
        target, [target] { return target->fillAmount(); }, [target](float value) { target->SetFillAmount(value); },
        fillAmount, duration);
}

// Drives all three axes; to leave z as it is, pass the present z in `scale`.
Tween UiTweens::ScaleTo(Transform& transform, const Vector3& scale, float duration) {
    Transform* target = &transform;
    return Tween::To(
        target, [target] { return target->localScale(); },
        [target](const Vector3& value) { target->SetLocalScale(value); }, scale, duration);
}

// The setter reads y afresh at each step, so y can change meanwhile: if something sets y to 20
// halfway, the next step writes its new x with y 20 instead of bringing an old y back.
Tween UiTweens::AnchoredX(RectTransform& rect, float x, float duration) {
    RectTransform* target = &rect;
    return Tween::To(
        target, [target] { return target->anchoredPosition().x; },
        [target](float value) { target->SetAnchoredPosition({value, target->anchoredPosition().y}); }, x, duration);
}

// Reads x afresh in the same way, so it can run beside an `AnchoredX` tween on the same rectangle.
Tween UiTweens::AnchoredY(RectTransform& rect, float y, float duration) {
    RectTransform* target = &rect;
    return Tween::To(
        target, [target] { return target->anchoredPosition().y; },
        [target](float value) { target->SetAnchoredPosition({target->anchoredPosition().x, value}); }, y, duration);
}

Tween UiTweens::SizeTo(RectTransform& rect, const Vector2& size, float duration) {
    RectTransform* target = &rect;
    return Tween::To(
        target, [target] { return target->sizeDelta(); },
        [target](const Vector2& value) { target->SetSizeDelta(value); }, size, duration);
}

}  // namespace Engine
