#pragma once
#include <functional>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Engine {

class GameObject;
class Transform;
class Component;

/// Thrown when `Construct` asks for something nothing is bound to.
class InjectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The dependency container. One serves the whole project; each scene gets a child that also sees its parent's
/// bindings. An instance is bound under its class, every described base and every interface; injection calls each
/// `Construct` (the base's first) with what is bound to its parameter types. Bind everything first, then inject:
/// instances are handed out, never made on demand, so managers may ask for each other.
class Container : public Object, public Injector {
public:
    static void Describe(Type<Container>& type) { type.Name("Engine::Container"); }

    explicit Container(Ref<Container> parent = {});

    /// The project-wide container, made on first use.
    static Container& project();
    Ref<Container> CreateChild();
    const Ref<Container>& parent() const { return m_Parent; }
    /// Makes this container see another's bindings instead of its parent's: a scene loaded over another one
    /// sees that scene's services. A container never becomes its own ancestor.
    bool SetParent(Ref<Container> parent);

    /// Binds an instance under its class, its described bases and interfaces, and `T` itself.
    template <class T>
    void Bind(const Ref<T>& instance) {
        BindUnder(instance.template As<Object>(), typeid(T));
    }
    void Bind(const Ref<Object>& instance) { BindUnder(instance, typeid(Object)); }
    /// Binds an instance under its own runtime class only, none of its bases or interfaces: a settings asset that
    /// is asked for by its class.
    void BindExactly(const Ref<Object>& instance) {
        if (!instance) return;
        const Object& object = *instance;
        m_Bindings[typeid(object)].push_back(instance);
    }
    /// Binds an instance under one type only.
    template <class As, class T>
    void BindAs(const Ref<T>& instance) {
        m_Bindings[typeid(As)].push_back(instance.template As<Object>());
    }
    /// Answers each request for `T` with a new object that `make` builds when asked, not at binding: a reference
    /// that finds its target late, say. `make` receives the container that was asked. Instances bound to `T` in
    /// the same container come first; lists of all bindings hold bound instances only.
    template <class T>
    void BindFactory(std::function<Ref<T>(Container& asked)> make) {
        m_Factories[typeid(T)] = [make = std::move(make)](const std::type_info&, Container& asked) {
            return make(asked).template As<Object>();
        };
    }
    using FamilyFactory = std::function<Ref<Object>(const std::type_info& wanted, Container& asked)>;
    /// Answers requests for a family of types, one per class of a kind (a generic reference for every window
    /// class): `make` builds a new object for each request, or returns empty for a type outside the family.
    void BindFamily(FamilyFactory make) { m_Families.push_back(std::move(make)); }
    /// Forgets every binding and factory of this container (not its parent's).
    void UnbindAll();

    template <class T>
    Ref<T> Resolve() {
        return ResolveOne(typeid(T), true).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> ResolveAllOf() {
        std::vector<Ref<T>> all;
        for (const Ref<Object>& bound : ResolveAll(typeid(T)))
            if (auto typed = bound.template As<T>()) all.push_back(typed);
        return all;
    }

    /// Calls the object's `Construct` chain; throws `InjectionError` for a missing binding.
    void Inject(Object& object) { InjectWith(object, *this); }
    /// As `Inject`, with explicit arguments that go before the bindings, matched by type.
    template <class... Extra>
    void Inject(Object& object, const Ref<Extra>&... extras) {
        Explicit injector(*this);
        (injector.Add(extras.template As<Object>(), typeid(Extra)), ...);
        InjectWith(object, injector);
    }
    /// Injects a list in order; a failure is logged with the object's class and the others go on.
    void InjectEach(const std::vector<Ref<Object>>& objects);

    /// A new instance of a class, injected, with explicit arguments matched by type.
    template <class T, class... Extra>
    Ref<T> Create(const Ref<Extra>&... extras) {
        Ref<T> made(new T());
        Inject(*made, extras...);
        return made;
    }
    /// A new component on an object, injected before it wakes.
    template <class T, class... Extra>
    Ref<T> AddComponent(GameObject& object, const Ref<Extra>&... extras) {
        Ref<T> made = Create<T>(extras...);
        AddTo(object, made.template As<Component>());
        return made;
    }
    /// A new component of a registered component class on an object, injected before it wakes; none, with an error
    /// line, when no component class has that name.
    Ref<Component> AddComponent(GameObject& object, std::string_view className);
    /// A copy of a prefab under a parent (the active scene's roots for none), each of its components injected
    /// through a child of this container that also holds the explicit arguments; it wakes afterwards.
    template <class... Extra>
    Ref<GameObject> Instantiate(const GameObject& prefab, Transform* parent, const Ref<Extra>&... extras) {
        Ref<Container> child = CreateChild();
        (child->BindUnder(extras.template As<Object>(), typeid(Extra)), ...);
        return child->InstantiateHere(prefab, parent);
    }

    Ref<Object> ResolveOne(const std::type_info& type, bool optional) override;
    std::vector<Ref<Object>> ResolveAll(const std::type_info& type) override;

private:
    /// Explicit arguments in front of a container.
    class Explicit : public Injector {
    public:
        explicit Explicit(Container& container) : m_Container(container) {}
        void Add(Ref<Object> value, const std::type_info& declared) {
            m_Values.push_back({std::move(value), &declared});
        }
        Ref<Object> ResolveOne(const std::type_info& type, bool optional) override;
        std::vector<Ref<Object>> ResolveAll(const std::type_info& type) override;

    private:
        struct Value {
            Ref<Object> object;
            const std::type_info* declared;
        };
        Container& m_Container;
        std::vector<Value> m_Values;
    };

    void BindUnder(const Ref<Object>& instance, const std::type_info& declared);
    static void InjectWith(Object& object, Injector& injector);
    static bool Matches(const Ref<Object>& object, const std::type_info& declared, const std::type_info& wanted);
    void AddTo(GameObject& object, const Ref<Component>& component);
    Ref<GameObject> InstantiateHere(const GameObject& prefab, Transform* parent);

    /// What this container alone answers for a type, without its parent.
    Ref<Object> ResolveHere(const std::type_info& type, Container& asked);

    Ref<Container> m_Parent;
    std::unordered_map<std::type_index, std::vector<Ref<Object>>> m_Bindings;
    std::unordered_map<std::type_index, FamilyFactory> m_Factories;
    std::vector<FamilyFactory> m_Families;
};

}  // namespace Engine
