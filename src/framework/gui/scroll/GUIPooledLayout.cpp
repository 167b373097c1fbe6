/*
 * Keeps a scroll view's content filled with just the entries near enough to be seen. Initialize
 * has the subclass size the content, listens for scrolling and runs the first pass. Each pass, set
 * off by a scroll, by movement noticed in LateUpdate or by a direct request, gives back entries
 * that left the view and then asks for those whose slots came in. MakeEmpty undoes all of this,
 * and GUIPooledTable calls it before each refill.
 */
#include "framework/gui/scroll/GUIPooledLayout.h"

#include "framework/gui/scroll/ScrollViewport.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Scrollbar.h"

namespace Tarnwick::Core {
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

KELVO_REGISTER(GUIPooledLayout);

RectTransform& GUIPooledLayout::rectTransform() {
    if (!m_RectTransform) m_RectTransform = RectTransform::Of(gameObject());
    return *m_RectTransform;
}

// The count and callbacks must be set first, since the sizes and the first pass read them. The
// mask is looked up once here, so a later change of the padding flag waits for the next call.
void GUIPooledLayout::Initialize() {
    if (m_Items.size() < static_cast<size_t>(m_NumberOfItems)) m_Items.resize(static_cast<size_t>(m_NumberOfItems));
    m_CachedMask = m_UsePadding && m_Scrollview ? viewport().GetComponent<Engine::RectMask>() : nullptr;
    InitializeSizes();
    if (m_Scrollview) {
        m_Scrollview->onValueChanged.Add(this, [this](Vector2) { ChangedPosition(); });
        // A scroll view destroyed first has let go of its listeners with the rest of it.
        Engine::Weak<Engine::ScrollRect> scroll(m_Scrollview);
        m_Disposables.Add(Engine::Disposable([this, scroll] {
            if (auto view = scroll.Lock()) view->onValueChanged.RemoveAll(this);
        }));
    }
    ChangedPosition();
}

// Entries are released while the count and callback still stand. The count drops to zero before
// InitializeSizes, so the content is sized for an empty list, and clearing the bag takes the
// scroll listener away before a refill adds another.
void GUIPooledLayout::MakeEmpty() {
    const size_t live = std::min(m_Items.size(), static_cast<size_t>(m_NumberOfItems));
    if (m_FreeItem)
        for (size_t i = 0; i < live; ++i)
            if (m_Items[i]) m_FreeItem(m_Items[i]);
    m_Items.clear();
    m_NumberOfItems = 0;
    InitializeSizes();
    m_Disposables.Clear();
    m_GetItem = nullptr;
    m_FreeItem = nullptr;
}

Ref<GameObject> GUIPooledLayout::GetItemOnIndex(int index) const {
    if (index < 0 || index >= m_NumberOfItems || index >= static_cast<int>(m_Items.size())) return {};
    return m_Items[static_cast<size_t>(index)];
}

void GUIPooledLayout::InitializeSizes() { throw std::logic_error("Not Implemented"); }

void GUIPooledLayout::SetItemSizeAndPosition(RectTransform& /*item*/, int /*index*/) {
    throw std::logic_error("Not Implemented");
}

// Anchors go before offsets, which are measured from them. A vertical length of -250 gives offsets
// from (0, -250) to (0, 0), a strip 250 high below the parent's top.
void GUIPooledLayout::SetContentLength(RectTransform& content, bool vertical, float length, bool centerPivot) {
    const float extent = std::fabs(length);
    if (centerPivot) content.SetPivot({0.5f, 0.5f});
    if (vertical) {
        content.SetAnchors({0, 1}, {1, 1});
        content.SetOffsetMin({0, -extent});
        content.SetOffsetMax({0, 0});
    } else {
        content.SetAnchors({0, 0}, {0, 1});
        content.SetOffsetMin({0, 0});
        content.SetOffsetMax({extent, 0});
    }
}

void GUIPooledLayout::LateUpdate() {
    if (m_Scrollview && m_GetItem && Placement() != m_PassedAt) ChangedPosition();
}

void GUIPooledLayout::ChangedPosition() {
    // Recorded before the pass, so a move made by a callback during it still shows as a difference
    // in the next LateUpdate.
    if (m_Scrollview) m_PassedAt = Placement();
    // Releasing first lets a pool behind the callbacks hand the same objects out again within this
    // pass.
    ReleaseHidden();
    RentVisible();
}

std::array<Vector3, 8> GUIPooledLayout::Placement() const {
    const std::array<Vector3, 4> view = ViewportCorners();
    const std::array<Vector3, 4> content = m_RectTransform ? m_RectTransform->GetWorldCorners() : view;
    return {view[0], view[1], view[2], view[3], content[0], content[1], content[2], content[3]};
}

void GUIPooledLayout::ReleaseHidden() {
    const int count = std::min(m_NumberOfItems, static_cast<int>(m_Items.size()));
    for (int i = 0; i < count; ++i) {
        Ref<GameObject>& slot = m_Items[static_cast<size_t>(i)];
        if (!slot) continue;
        Ref<RectTransform> rect = slot->GetComponent<RectTransform>();
        if (rect ? Overlaps(*rect) : SlotOverlaps(i)) continue;
        // The slot is emptied before the callback runs, so GetItemOnIndex no longer returns an
        // entry that is being given back.
        Ref<GameObject> item = std::move(slot);
        slot = {};
        item->SetActive(false);
        if (m_FreeItem) m_FreeItem(item);
    }
}

void GUIPooledLayout::RentVisible() {
    const int count = std::min(m_NumberOfItems, static_cast<int>(m_Items.size()));
    for (int i = 0; i < count; ++i) {
        if (m_Items[static_cast<size_t>(i)] || !SlotOverlaps(i) || !m_GetItem) continue;
        Ref<GameObject> item = m_GetItem(i);
        // The slot stays empty, so a later pass asks for this entry again while its slot is in
        // view.
        if (!item) continue;
        item->transform().SetParent(&rectTransform().transform(), true);
        if (Ref<RectTransform> rect = item->GetComponent<RectTransform>()) SetItemSizeAndPosition(*rect, i);
        item->transform().SetLocalScale({1, 1, 1});
        item->SetActive(true);
        m_Items[static_cast<size_t>(i)] = std::move(item);
    }
}

// Shares the entries' parent and scale of 1, so a slot measured with it lies where the entry
// itself would.
RectTransform& GUIPooledLayout::helper() {
    if (!m_HelperRectTransform) {
        Ref<GameObject> object = GameObject::Create("Helper", &rectTransform().transform());
        m_HelperRectTransform = RectTransform::Of(*object);
        object->transform().SetLocalScale({1, 1, 1});
    }
    return *m_HelperRectTransform;
}

RectTransform& GUIPooledLayout::viewport() const { return ScrollViewport(*m_Scrollview); }

std::array<Vector3, 4> GUIPooledLayout::ViewportCorners() const {
    RectTransform& view = viewport();
    if (!m_CachedMask) return view.GetWorldCorners();
    const Engine::Rect local = view.rect();
    const Engine::Vector4 pad = m_CachedMask->padding();
    const Engine::Matrix4& toWorld = view.transform().localToWorldMatrix();
    auto world = [&](float x, float y) { return Vector3(toWorld * Engine::Vector4(x, y, 0, 1)); };
    // Padding is taken as left, bottom, right, top and shrinks the view: a local x range of -100
    // to 100 with 10 left and 20 right becomes -90 to 80.
    const float left = local.xMin() + pad.x, bottom = local.yMin() + pad.y;
    const float right = local.xMax() - pad.z, top = local.yMax() - pad.w;
    return {world(left, bottom), world(left, top), world(right, top), world(right, bottom)};
}

bool GUIPooledLayout::Overlaps(const RectTransform& item) const {
    if (!m_Scrollview) return false;
    return CornersOverlap(item.GetWorldCorners(), ViewportCorners());
}

bool GUIPooledLayout::SlotOverlaps(int index) {
    RectTransform& measure = helper();
    SetItemSizeAndPosition(measure, index);
    return Overlaps(measure);
}

}  // namespace Tarnwick::Core
