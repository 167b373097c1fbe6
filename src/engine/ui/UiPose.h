#pragma once
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Engine::UiPose {

/// One coordinate of a rectangle's anchored position; the other stays.
inline void SetX(RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.anchoredPosition().y}); }
inline void SetY(RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.anchoredPosition().x, y}); }

/// The same scale across x and y, as flat things such as UI are scaled; z stays.
inline void SetScaleXY(Transform& transform, float scale) {
    transform.SetLocalScale({scale, scale, transform.localScale().z});
}

/// A tween to the same scale across x and y; z stays.
inline Tween ScaleXY(Transform& transform, float scale, float duration) {
    return UiTweens::ScaleTo(transform, {scale, scale, transform.localScale().z}, duration);
}

}  // namespace Engine::UiPose
