#pragma once
#include "engine/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Transform;

/// The tweens that interface widgets run most: fades, scales and slides of one element. Each tween's owner is the
/// element it moves, so it dies with that element and `Tweens::KillOf(element)` ends it.
class UiTweens {
public:
    static Tween Fade(CanvasGroup& group, float alpha, float duration);
    static Tween Fade(Graphic& graphic, float alpha, float duration);
    static Tween ColorTo(Graphic& graphic, const Color& color, float duration);
    static Tween FillTo(Image& image, float fillAmount, float duration);
    static Tween ScaleTo(Transform& transform, const Vector3& scale, float duration);
    static Tween AnchoredX(RectTransform& rect, float x, float duration);
    static Tween AnchoredY(RectTransform& rect, float y, float duration);
    static Tween SizeTo(RectTransform& rect, const Vector2& size, float duration);
};

}  // namespace Engine
