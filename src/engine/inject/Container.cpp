/*
 * Answers requests for a type from a chain of containers and hands the answers to an object's
 * `construct` function. A single request starts at the container asked and climbs through the
 * parents until one answers; a list request gathers from the whole chain. `Explicit` stands in
 * front as another injector, so arguments passed by the caller are tried before the bindings.
 * Components are injected first and attached or placed afterwards.
 */
#include "engine/inject/Container.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

KELVO_REGISTER(Container);

Container::Container(Ref<Container> parent) : m_Parent(std::move(parent)) {}

Container& Container::project() {
    static Ref<Container> project = New<Container>();
    return *project;
}

Ref<Container> Container::CreateChild() { return New<Container>(Ref<Container>(this)); }

// Collects the instance's type keys, drops `Object`, which would fit everything, and files the
// instance once under each key that remains.
void Container::BindUnder(const Ref<Object>& instance, const std::type_info& declared) {
    if (!instance) {
        Log::Error("#Inject# an empty instance cannot be bound");
        return;
    }
    const TypeInfo& type = instance->GetType();
    std::vector<std::type_index> keys{type.id};
    for (const TypeInfo* base : type.bases) keys.push_back(base->id);
    for (const TypeInfo* face : type.interfaces) keys.push_back(face->id);
    keys.push_back(declared);
    std::erase(keys, std::type_index(typeid(Object)));
    // A key counts at its first place only: for keys A, B, A the instance goes under A and B once,
    // so `ResolveAll` doesn't list it twice.
    for (size_t i = 0; i < keys.size(); ++i)
        if (std::find(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(i), keys[i]) ==
            keys.begin() + static_cast<std::ptrdiff_t>(i))
            m_Bindings[keys[i]].push_back(instance);
}

void Container::UnbindAll() {
    m_Bindings.clear();
    m_Factories.clear();
    m_Families.clear();
}

// Bound instances come before factories, and factories before families. `asked` is the container
// where the request began, so a factory found in a parent can still use the child's bindings.
// Empty bound references, which `BindAs` can store, are passed over.
Ref<Object> Container::ResolveHere(const std::type_info& type, Container& asked) {
    if (auto found = m_Bindings.find(type); found != m_Bindings.end())
        for (const Ref<Object>& bound : found->second)
            if (bound) return bound;
    if (auto factory = m_Factories.find(type); factory != m_Factories.end())
        if (Ref<Object> made = factory->second(type, asked)) return made;
    for (const FamilyFactory& family : m_Families)
        if (Ref<Object> made = family(type, asked)) return made;
    return {};
}

bool Container::SetParent(Ref<Container> parent) {
    // Walks up from the new parent, itself included. Were this container found there and accepted,
    // the climb in `ResolveOne` could go round without end. An empty parent passes and cuts the
    // link.
    for (Container* at = parent.get(); at; at = at->m_Parent.get())
        if (at == this) return false;
    m_Parent = std::move(parent);
    return true;
}

Ref<Object> Container::ResolveOne(const std::type_info& type, bool optional) {
    for (Container* at = this; at; at = at->m_Parent.get())
        if (Ref<Object> found = at->ResolveHere(type, *this)) return found;
    if (!optional) throw InjectionError("nothing is bound to " + DemangledName(type));
    return {};
}

// The outermost container's instances come first and this one's last.
std::vector<Ref<Object>> Container::ResolveAll(const std::type_info& type) {
    std::vector<Ref<Object>> all = m_Parent ? m_Parent->ResolveAll(type) : std::vector<Ref<Object>>();
    if (auto found = m_Bindings.find(type); found != m_Bindings.end())
        for (const Ref<Object>& bound : found->second)
            if (bound) all.push_back(bound);
    return all;
}

void Container::InjectWith(Object& object, Injector& injector) {
    if (const auto& construct = object.GetType().construct) construct(object, injector);
}

// The references are used unchecked, so the list must hold no empty ones.
void Container::InjectEach(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) {
        try {
            Inject(*object);
        } catch (const std::exception& error) {
            Log::Exception(error, fmt::format("injecting {}", object->GetType().name));
        }
    }
}

// A value fits by the type it was passed as, by its described types, or by its exact runtime
// class.
bool Container::Matches(const Ref<Object>& object, const std::type_info& declared, const std::type_info& wanted) {
    const Object& instance = *object;
    return declared == wanted || instance.GetType().IsA(Types::Of(wanted)) || typeid(instance) == wanted;
}

Ref<Object> Container::Explicit::ResolveOne(const std::type_info& type, bool optional) {
    for (const Value& value : m_Values)
        if (value.object && Matches(value.object, *value.declared, type)) return value.object;
    return m_Container.ResolveOne(type, optional);
}

// Here the explicit values follow the bindings, while in `ResolveOne` they go first.
std::vector<Ref<Object>> Container::Explicit::ResolveAll(const std::type_info& type) {
    std::vector<Ref<Object>> all = m_Container.ResolveAll(type);
    for (const Value& value : m_Values)
        if (value.object && Matches(value.object, *value.declared, type)) all.push_back(value.object);
    return all;
}

void Container::AddTo(GameObject& object, const Ref<Component>& component) { object.Add(component); }

Ref<Component> Container::AddComponent(GameObject& object, std::string_view className) {
    const TypeInfo* type = Types::Find(className);
    if (!type || !type->create || !type->IsA(TypeOf<Component>()) || type->IsA(TypeOf<Transform>())) {
        Log::Error("#Scene# {} is no component class that can be added", className);
        return {};
    }
    Ref<Component> made = type->create().As<Component>();
    // If this throws, the object has not been touched yet.
    Inject(*made);
    AddTo(object, made);
    return made;
}

// Runs on the child container that `Instantiate` makes. A component whose injection fails is
// logged by `InjectEach`, and the copy is placed all the same.
Ref<GameObject> Container::InstantiateHere(const GameObject& prefab, Transform* parent) {
    Ref<GameObject> copy = Clone(prefab);
    std::vector<Ref<Object>> components;
    for (const Ref<Component>& component : copy->GetComponentsInChildren<Component>(true))
        components.push_back(component);
    InjectEach(components);
    Place(*copy, parent);
    return copy;
}

}  // namespace Engine
