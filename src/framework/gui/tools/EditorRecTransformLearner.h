/*
 * Holds an editable copy of a RectTransform's layout: change a field, then call the setter of the
 * same name to apply it. The fields hold zeros until Start has read the rectangle.
 */
#pragma once
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::Core {

/// A layout inspection aid: mirrors its object's rectangle layout values into fields and writes single values
/// back, copying everything again after each write.
class EditorRecTransformLearner : public Engine::Component {
public:
    static void Describe(Engine::Type<EditorRecTransformLearner>& type) {
        type.Name("Tarnwick::Core::EditorRecTransformLearner")
            .Base<Engine::Component>()
            .Field("anchorMin", &EditorRecTransformLearner::anchorMin)
            .Field("anchorMax", &EditorRecTransformLearner::anchorMax)
            .Field("pivot", &EditorRecTransformLearner::pivot)
            .Field("anchoredPosition", &EditorRecTransformLearner::anchoredPosition)
            .Field("offsetMin", &EditorRecTransformLearner::offsetMin)
            .Field("offsetMax", &EditorRecTransformLearner::offsetMax)
            .Field("sizeDelta", &EditorRecTransformLearner::sizeDelta);
    }

    // Refreshed by Learn like the other fields, but it has no setter and is not listed in
    // Describe, so changing it does not reach the object.
    Engine::Rect rect{0, 0, 0, 0};
    Engine::Vector2 anchorMin{0, 0}, anchorMax{0, 0}, pivot{0, 0}, anchoredPosition{0, 0}, offsetMin{0, 0},
        offsetMax{0, 0}, sizeDelta{0, 0};

    // Edit and write one field at a time, because the re-read after a write replaces them all.
    // With both pivot and sizeDelta changed, SetPivot applies the pivot and the sizeDelta edit is
    // lost.
    void SetAnchorMin() { Write(&Engine::RectTransform::SetAnchorMin, anchorMin); }
    void SetAnchorMax() { Write(&Engine::RectTransform::SetAnchorMax, anchorMax); }
    void SetPivot() { Write(&Engine::RectTransform::SetPivot, pivot); }
    void SetAnchoredPosition() { Write(&Engine::RectTransform::SetAnchoredPosition, anchoredPosition); }
    void SetOffsetMin() { Write(&Engine::RectTransform::SetOffsetMin, offsetMin); }
    void SetOffsetMax() { Write(&Engine::RectTransform::SetOffsetMax, offsetMax); }
    void SetSizeDelta() { Write(&Engine::RectTransform::SetSizeDelta, sizeDelta); }

private:
    void Start() override;
    void Learn();
    void Write(void (Engine::RectTransform::*set)(Engine::Vector2), Engine::Vector2 value);

    // Null before Start and on an object without a RectTransform; the setters then do nothing.
    Engine::Ref<Engine::RectTransform> m_Rectangle;
};

}  // namespace Tarnwick::Core
