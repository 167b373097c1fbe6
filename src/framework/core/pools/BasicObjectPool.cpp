/*
 * Pools copies of a template component and counts those in use against an optional limit. Init
 * sets the parent and container and starts the preload; Rent raises the count and Return lowers
 * it, so code that returns a newly made instance must have counted it beforehand. Derived pools
 * replace CopyTemplate to choose how a copy is made: ContainerPool goes through its container, and
 * HideObjectPool copies an active template and parks the copy at hidePosition.
 */
#include "framework/core/pools/BasicObjectPool.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::Core {

KELVO_REGISTER(BasicObjectPool);
KELVO_REGISTER(ContainerPool);
KELVO_REGISTER(BasicGuiPool);
KELVO_REGISTER(HideObjectPool);

namespace {

/// Sets the template's own activity for the length of a copy and puts it back afterwards.
class TemplateActivity {
public:
    TemplateActivity(Engine::GameObject& prefab, bool active) : m_Prefab(prefab), m_Was(prefab.activeSelf()) {
        m_Prefab.SetActive(active);
    }
    // Runs on an exception from the copy as well, so the template does not keep the borrowed
    // state.
    ~TemplateActivity() { m_Prefab.SetActive(m_Was); }
    TemplateActivity(const TemplateActivity&) = delete;
    TemplateActivity& operator=(const TemplateActivity&) = delete;

private:
    Engine::GameObject& m_Prefab;
    bool m_Was;
};

// The position of the component in the object's list, or the size of the list when it is not
// there.
size_t IndexOf(const Engine::GameObject& object, const Engine::Component& component) {
    const auto& components = object.components();
    auto found = std::find_if(components.begin(), components.end(),
                              [&](const Engine::Ref<Engine::Component>& each) { return each.get() == &component; });
    return static_cast<size_t>(found - components.begin());
}

}  // namespace

void BasicObjectPool::Init(Engine::Transform* parent, Engine::Ref<Engine::Container> container) {
    const int count = limitedSize ? std::min(preloadCount, maximalPoolSize) : preloadCount;
    // Instances still to be preloaded count as active. With a count of 5 this starts at 5, and
    // each Return in Preload takes one off until it reaches 0.
    m_ActiveObjects = count;
    m_CreatedInstances.clear();
    SetParentTransform(parent);
    m_Container = std::move(container);
    if (preloadCount < 1) return;
    Engine::Task<> preload = Preload(count);
    // A preload that never had to wait is finished by now; only one still running is kept, so that
    // it can be stopped.
    if (!preload.IsDone()) m_PreloadAsyncTask = preload;
}

Engine::Task<> BasicObjectPool::Preload(int count) {
    // Exactly `count` instances: rentals meanwhile make their own and do not lengthen the preload.
    const int perFrame = std::max(preloadSpeed, 1);
    for (int made = 0; made < count; ++made) {
        if (made > 0 && made % perFrame == 0) co_await Engine::Wait::NextFrame();
        Return(CreateInstance());
    }
    m_PreloadAsyncTask = {};
}

void BasicObjectPool::AddIdleInstance() {
    // Counted up first because Return counts down again, which leaves the number in use unchanged.
    ++m_ActiveObjects;
    Return(CreateInstance());
}

void BasicObjectPool::CancelActivePreloadTask() {
    if (m_PreloadAsyncTask) m_PreloadAsyncTask.Stop();
    m_PreloadAsyncTask = {};
}

void BasicObjectPool::Dispose() {
    // Stopped before the base is disposed, so a waiting preload cannot resume and return new
    // instances to a disposed pool.
    CancelActivePreloadTask();
    ObjectPool::Dispose();
    m_CreatedInstances.clear();
    m_Container.Reset();
    m_ActiveObjects = 0;
}

std::vector<Engine::Ref<Engine::Component>> BasicObjectPool::instances() const {
    std::vector<Engine::Ref<Engine::Component>> alive;
    // The list holds weak references, so instances destroyed elsewhere fail to lock and are left
    // out.
    for (const Engine::Weak<Engine::Component>& made : m_CreatedInstances)
        if (Engine::Ref<Engine::Component> instance = made.Lock()) alive.push_back(std::move(instance));
    return alive;
}

Engine::Ref<Engine::Component> BasicObjectPool::Rent() {
    // At the limit the caller gets an empty reference and must check for it: with a maximum of 3
    // and 3 active, the next rental is refused.
    if (limitedSize && m_ActiveObjects >= maximalPoolSize) return {};
    ++m_ActiveObjects;
    return RentCommon();
}

void BasicObjectPool::Return(const Engine::Ref<Engine::Component>& instance) {
    --m_ActiveObjects;
    ReturnCommon(instance);
}

void BasicObjectPool::ReturnAndSetCommonParent(const Engine::Ref<Engine::Component>& instance) {
    // Moved first, so the instance already sits under the pool's parent when it becomes idle.
    if (instance) instance->transform().SetParent(parent());
    Return(instance);
}

Engine::Ref<Engine::GameObject> BasicObjectPool::CopyTemplate() {
    // The guard outlives the copy, so the copy is taken from an inactive template whose own state
    // returns afterwards.
    TemplateActivity inactive(m_Prefab->gameObject(), false);
    return Engine::Instantiate(m_Prefab->gameObject(), parent());
}

Engine::Ref<Engine::Component> BasicObjectPool::CreateInstance() {
    Engine::GameObject& prefabObject = m_Prefab->gameObject();
    // Relies on the copy listing its components in the template's order: the template component's
    // index picks its counterpart below.
    const size_t index = IndexOf(prefabObject, *m_Prefab);
    Engine::Ref<Engine::GameObject> copy = CopyTemplate();
    // The number is taken before the instance is recorded, so the first copy ends in 0.
    copy->SetName(prefabObject.name() + " " + std::to_string(m_CreatedInstances.size()));
    Engine::Ref<Engine::Component> instance = copy->components().at(index);
    m_CreatedInstances.emplace_back(instance);
    if (auto pooled = instance.As<IPooledObject>()) pooled->SetPool(Engine::Ref<ObjectPool>(this));
    return instance;
}

namespace {
bool IsPlacement(const Engine::Component* component) {
    return dynamic_cast<const Engine::Transform*>(component) || dynamic_cast<const Engine::RectTransform*>(component);
}
}  // namespace

// When the template is only a placement component, switches to the first other component on the
// same object, so that this one is rented out. With no other component the template stays as it
// is.
void BasicObjectPool::UseElementOfTemplate() {
    if (!m_Prefab || !IsPlacement(m_Prefab.get())) return;
    for (const Engine::Ref<Engine::Component>& component : m_Prefab->gameObject().components())
        if (!IsPlacement(component.get())) {
            m_Prefab = component;
            return;
        }
}

Engine::Ref<Engine::GameObject> ContainerPool::CopyTemplate() {
    TemplateActivity inactive(m_Prefab->gameObject(), false);
    return container()->Instantiate(m_Prefab->gameObject(), parent());
}

void HideObjectPool::Init(Engine::Transform* parent, Engine::Ref<Engine::Container> container) {
    // With m_ParentChosen set, the pool's present parent wins over the argument. It is read here
    // because the base Init sets the parent again.
    Engine::Transform* chosen = m_ParentChosen ? this->parent() : parent;
    BasicObjectPool::Init(chosen, std::move(container));
}

Engine::Ref<Engine::GameObject> HideObjectPool::CopyTemplate() {
    TemplateActivity active(m_Prefab->gameObject(), true);
    Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(m_Prefab->gameObject(), parent());
    copy->transform().SetPosition(hidePosition);
    return copy;
}

void HideObjectPool::BeforeReturn(Engine::Component& instance) { instance.transform().SetPosition(hidePosition); }

}  // namespace Tarnwick::Core
