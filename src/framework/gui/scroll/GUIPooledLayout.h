#pragma once
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/DisposableBag.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace Tarnwick::Core {

/// The content of a scroll view that sizes itself as if every entry existed but keeps only the entries whose slot
/// meets the viewport alive: it asks its caller's getter for an entry when its slot comes into view and hands the
/// object back to the release callback as soon as it leaves. Subclasses say how big the content is and where each
/// slot lies. A list filled before its window was laid out (a window shown on a slow frame) has its pass again once
/// the layout has moved the view or the content.
class GUIPooledLayout : public Engine::Component {
public:
    using PooledItem = std::function<Engine::Ref<Engine::GameObject>(int index)>;
    using FreeItem = std::function<void(const Engine::Ref<Engine::GameObject>& item)>;

    static void Describe(Engine::Type<GUIPooledLayout>& type) {
        type.Name("Tarnwick::Core::GUIPooledLayout")
            .Base<Engine::Component>()
            .Field("scrollview", &GUIPooledLayout::m_Scrollview)
            .Field("usePadding", &GUIPooledLayout::m_UsePadding);
    }

    Engine::RectTransform& rectTransform();
    const Engine::Ref<Engine::ScrollRect>& scrollView() const { return m_Scrollview; }
    void SetScrollView(Engine::Ref<Engine::ScrollRect> scrollView) { m_Scrollview = std::move(scrollView); }
    void SetUsePadding(bool use) { m_UsePadding = use; }
    int numberOfItems() const { return m_NumberOfItems; }

    /// Releases every live entry through the release callback and forgets the list and both callbacks.
    virtual void MakeEmpty();
    Engine::Ref<Engine::GameObject> GetItemOnIndex(int index) const;
    template <class T>
    Engine::Ref<T> GetItemOnIndex(int index) const {
        Engine::Ref<Engine::GameObject> item = GetItemOnIndex(index);
        return item ? item->GetComponent<T>() : Engine::Ref<T>();
    }
    /// Every live entry that carries a T, in index order.
    template <class T>
    std::vector<std::pair<int, Engine::Ref<T>>> GetActiveRecords() const {
        std::vector<std::pair<int, Engine::Ref<T>>> records;
        for (int i = 0; i < static_cast<int>(m_Items.size()); ++i)
            if (Engine::Ref<T> record = GetItemOnIndex<T>(i)) records.emplace_back(i, std::move(record));
        return records;
    }
    /// Sizes a content along its scroll axis: vertical lists hang from the parent's top, horizontal ones start at
    /// its left. The length's absolute value counts.
    static void SetContentLength(Engine::RectTransform& content, bool vertical, float length, bool centerPivot);
    /// A visibility pass now, for callers that moved the content or changed the view themselves.
    void ForceChangePosition() { ChangedPosition(); }

protected:
    void Initialize();
    virtual void InitializeSizes();
    virtual void SetItemSizeAndPosition(Engine::RectTransform& item, int index);

    Engine::DisposableBag& disposables() { return m_Disposables; }

    int m_NumberOfItems = 0;
    PooledItem m_GetItem;
    FreeItem m_FreeItem;

private:
    void LateUpdate() override;
    void ChangedPosition();
    void ReleaseHidden();
    void RentVisible();
    Engine::RectTransform& helper();
    Engine::RectTransform& viewport() const;
    std::array<Engine::Vector3, 4> ViewportCorners() const;
    bool Overlaps(const Engine::RectTransform& item) const;
    bool SlotOverlaps(int index);
    /// Where the view and the content stood at the last pass.
    std::array<Engine::Vector3, 8> Placement() const;

    Engine::Ref<Engine::ScrollRect> m_Scrollview;
    bool m_UsePadding = false;
    Engine::Ref<Engine::RectTransform> m_HelperRectTransform;
    std::vector<Engine::Ref<Engine::GameObject>> m_Items;
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::RectMask> m_CachedMask;
    std::array<Engine::Vector3, 8> m_PassedAt{};
    Engine::DisposableBag m_Disposables;
};

}  // namespace Tarnwick::Core
