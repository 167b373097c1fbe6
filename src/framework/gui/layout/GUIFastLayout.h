#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::Core {

/// The base of the light layouts: collects (and, when asked, sorts) the direct children of its object and hands
/// them to the subclass, once at start-up and then only when `repositionNow` is set or `Reposition` is called.
/// Points given to `PlaceAt` are measured from the container's top-left corner, x to the right and y upward.
class GUIFastLayout : public Engine::Component {
public:
    static void Describe(Engine::Type<GUIFastLayout>& type) {
        type.Name("Tarnwick::Core::GUIFastLayout")
            .Base<Engine::Component>()
            .Field("repositionNow", &GUIFastLayout::repositionNow)
            .Field("sorted", &GUIFastLayout::m_Sorted)
            .Field("sortInHierarchy", &GUIFastLayout::m_SortInHierarchy)
            .Field("ignoreInactive", &GUIFastLayout::m_IgnoreInactive);
    }

    Engine::Event<> AfterReposition;
    bool repositionNow = false;

    bool sorted() const { return m_Sorted; }
    bool ignoreInactive() const { return m_IgnoreInactive; }
    void SetSorted(bool sorted, bool inHierarchy = false) {
        m_Sorted = sorted;
        m_SortInHierarchy = inHierarchy;
    }
    void SetIgnoreInactive(bool ignore) { m_IgnoreInactive = ignore; }

    /// One layout pass now; before start-up it only asks for one.
    void Reposition();

    /// Puts a child's pivot (or, on a stretched axis, its centre) on a point of a container of `size`, keeping
    /// the child's own size.
    static void PlaceAt(Engine::RectTransform& child, Engine::Vector2 point, Engine::Vector2 size);

protected:
    virtual void RepositionItems(const std::vector<Engine::Ref<Engine::RectTransform>>& items);
    virtual void InitializeLayout() {}
    void Start() override;
    void Update() override;

    Engine::Vector2 m_Size{0, 0};

private:
    std::vector<Engine::Ref<Engine::RectTransform>> CollectChildren() const;

    bool m_Sorted = false;
    bool m_SortInHierarchy = false;
    bool m_IgnoreInactive = false;
    bool m_Started = false;
};

}  // namespace Tarnwick::Core
