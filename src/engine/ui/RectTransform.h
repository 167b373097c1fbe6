#pragma once
#include <array>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A rectangle laid out in its parent's rectangle: two anchors (fractions of the parent's size, which may lie
/// outside 0..1), a pivot (a fraction of its own size), the pivot's position from the anchors' reference point and
/// the size beyond the anchors' span. The offsets of its corners from the anchors are another view of the same
/// state. It sits beside the object's `Transform` and keeps that transform's local position where the rectangle
/// says, so the world pose is right at once after any write; a move made on the transform itself (a re-parent, a
/// tween) is read back as a new anchored position. Units are canvas units; y goes up.
class RectTransform : public Component {
public:
    static void Describe(Type<RectTransform>& type) {
        type.Name("Engine::RectTransform")
            .Base<Component>()
            .Field("anchorMin", &RectTransform::m_AnchorMin)
            .Field("anchorMax", &RectTransform::m_AnchorMax)
            .Field("pivot", &RectTransform::m_Pivot)
            .Field("anchoredPosition", &RectTransform::m_AnchoredPosition)
            .Field("sizeDelta", &RectTransform::m_SizeDelta);
    }

    enum class Axis : uint8_t { Horizontal, Vertical };

    /// The rectangle's own, or a new one added to the object.
    static Ref<RectTransform> Of(GameObject& object);
    /// The rectangle of the parent object, when it has one.
    RectTransform* parentRect() const;

    Vector2 anchorMin() const { return m_AnchorMin; }
    Vector2 anchorMax() const { return m_AnchorMax; }
    Vector2 pivot() const { return m_Pivot; }
    Vector2 anchoredPosition() const;
    Vector2 sizeDelta() const { return m_SizeDelta; }
    Vector2 offsetMin() const { return anchoredPosition() - m_SizeDelta * m_Pivot; }
    Vector2 offsetMax() const { return anchoredPosition() + m_SizeDelta * (Vector2(1) - m_Pivot); }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 size);
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    /// Stretches to the parent's rectangle with no offsets.
    void Fill();
    /// Gives the rectangle a size along one axis, whatever its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rectangle in its own local space: its pivot is at the origin.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    /// Corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The axis-aligned bounds of the world corners in the plane of the screen.
    Rect WorldBounds() const;
    /// The point of the rectangle's plane under a screen point (pixels, origin bottom left), in local units;
    /// false when the plane is seen edge on.
    bool ScreenPointToLocal(Vector2 screen, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen) const;
    Vector2 LocalToScreen(Vector2 local) const;

    /// Bumped by every change of any rectangle's layout state; caches compare it.
    static uint64_t version() { return s_Version; }

private:
    void Awake() override { Apply(); }
    void OnEnable() override;
    void OnDisable() override;
    Vector2 AnchorReference() const;
    /// Reads back a move made on the transform itself.
    void Sync() const;
    /// Puts the transform where the rectangle says, and the children after it.
    void Apply();
    void ApplyChildren();
    void Changed();
    /// A change of size, which layouts above and below must hear of.
    void Resized();

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    mutable Vector2 m_AnchoredPosition{0, 0};
    Vector2 m_SizeDelta{100, 100};
    mutable Vector3 m_Applied{0, 0, 0};
    static inline uint64_t s_Version = 1;
};

}  // namespace Engine
