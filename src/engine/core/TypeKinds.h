/*
 * Turns a C++ type into a kind tag and a set of type-erased accessors on a TypeInfo, all chosen at
 * compile time. FillKnownType is the entry point: it sorts the type with the small traits, fills
 * the accessors that fit, then lets the type's own Describe or a Describer write to the same
 * TypeInfo. Object classes also pass through FillObject, which adds creation, casting and a
 * Construct step whose arguments Parameter fetches from the Injector. Accessors take bare void
 * pointers, so the caller must pass the address of exactly the type the info was filled for.
 */
#pragma once
// How TypeOf<T>() fills a description for each kind of C++ type. Included by Type.h only.
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Engine {

// A declaration is enough for MapOf to match the template by pattern; the definition is needed
// only where such a map is really described.
template <class K, class V>
class OrderedMap;

/// Describes a type that cannot carry a static `Describe` of its own (a maths vector, say):
/// `template <> struct Describer<Vector3> { static void Describe(Type<Vector3>& t); };`
template <class T>
struct Describer;

namespace detail {

// The traits here share one form: false by default, with a partial specialisation that turns true
// and names the parts. Element, Key and Value exist only in the true case, so read them behind a
// check of value.
template <class T>
struct ListOf : std::false_type {};
template <class T, class A>
struct ListOf<std::vector<T, A>> : std::true_type {
    using Element = T;
};
template <class T>
struct SetOf : std::false_type {};
template <class T, class C, class A>
struct SetOf<std::set<T, C, A>> : std::true_type {
    using Element = T;
};
template <class T>
struct MapOf : std::false_type {};
template <class K, class V, class C, class A>
struct MapOf<std::map<K, V, C, A>> : std::true_type {
    using Key = K;
    using Value = V;
};
// This map takes the same branch as std::map in FillKnownType, so it has to offer size, begin,
// entries with first and second, and operator[] by key.
template <class K, class V>
struct MapOf<OrderedMap<K, V>> : std::true_type {
    using Key = K;
    using Value = V;
};
template <class T>
struct OptionalOf : std::false_type {};
template <class T>
struct OptionalOf<std::optional<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct WeakOf : std::false_type {};
template <class T>
struct WeakOf<Weak<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct RefOf : std::false_type {};
template <class T>
struct RefOf<Ref<T>> : std::true_type {
    using Element = T;
};

// Describer is only declared for the general case, so a type without a specialisation makes this
// expression ill-formed and the concept false, not a compile error.
template <class T>
concept HasDescriber = requires(Type<T>& t) { Describer<T>::Describe(t); };
// The call is unqualified, so a free Describe declared in the enum's own namespace is found
// through the template argument of EnumType.
template <class E>
concept HasEnumDescribe = requires(EnumType<E>& e) { Describe(e); };

// Used only inside decltype, so it needs no body. It yields the class that declares a method,
// which for an inherited method is the base.
template <class C, class R, class... A>
C ClassOfMethod(R (C::*)(A...));

// Left undefined on purpose of the forms below: a Construct parameter of another type stops the
// build instead of failing at run time.
template <class P>
struct Parameter;
template <class T>
struct Parameter<Ref<T>> {
    static Ref<T> Resolve(Injector& injector) { return injector.ResolveOne(typeid(T), false).template As<T>(); }
};
template <class T>
struct Parameter<Optional<Ref<T>>> {
    static Optional<Ref<T>> Resolve(Injector& injector) {
        return {injector.ResolveOne(typeid(T), true).template As<T>()};
    }
};
template <class T>
struct Parameter<std::vector<Ref<T>>> {
    // Keeps the order of ResolveAll but drops objects that do not cast to T, so the list can be
    // shorter than the bindings, or empty.
    static std::vector<Ref<T>> Resolve(Injector& injector) {
        std::vector<Ref<T>> all;
        for (const Ref<Object>& bound : injector.ResolveAll(typeid(T)))
            if (auto typed = bound.template As<T>()) all.push_back(typed);
        return all;
    }
};

// Deduces the parameter list from the method pointer and resolves one argument for each entry;
// decay lets `const Ref<X>&` use the Ref<X> form. The language does not fix the order in which
// arguments are evaluated, so no resolve may rely on another having run first.
template <class T, class C, class... A>
void CallConstruct(T& self, Injector& injector, void (C::*method)(A...)) {
    (self.*method)(Parameter<std::decay_t<A>>::Resolve(injector)...);
}

template <class T>
void FillValueOps(TypeInfo& info) {
    if constexpr (std::is_copy_assignable_v<T>)
        info.copy = [](void* dst, const void* src) { *static_cast<T*>(dst) = *static_cast<const T*>(src); };
}

template <class T>
void FillObject(TypeInfo& info) {
    info.kind = TypeKind::Object;
    // Abstract classes and those without a default constructor get no create callback here.
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info.create = [] { return Ref<Object>(new T()); };
    // The result is null when the object is not a T. Otherwise it points at the T part, which may
    // differ from the Object address, so it must be cast back to T only.
    info.fromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
    if constexpr (HasConstruct<T>) {
        // A class that merely inherits Construct is skipped: with Construct declared in Base,
        // `&Derived::Construct` has a Base member type, so the step is added for Base alone. A
        // Describe has already run by now, and any step it stored is handed on to ThenConstruct.
        if constexpr (std::is_same_v<decltype(ClassOfMethod(&T::Construct)), T>) {
            info.construct = ThenConstruct(std::move(info.construct), [](Object& object, Injector& injector) {
                CallConstruct(static_cast<T&>(object), injector, &T::Construct);
            });
        }
    }
}

template <class T>
void FillKnownType(TypeInfo& info) {
    using Decayed = std::remove_cv_t<T>;
    if constexpr (!std::is_same_v<Decayed, bool>) FillValueOps<Decayed>(info);
    // Branch order matters: bool is also an integral type, and strings and containers are also
    // classes, so the special cases have to come before the general ones.
    if constexpr (std::is_same_v<Decayed, bool>) {
        info.kind = TypeKind::Bool;
        FillValueOps<bool>(info);
        info.getInt = [](const void* p) -> int64_t { return *static_cast<const bool*>(p); };
        info.setInt = [](void* p, int64_t v) { *static_cast<bool*>(p) = v != 0; };
    } else if constexpr (std::is_integral_v<Decayed>) {
        info.kind = TypeKind::Int;
        // Needed to read getInt correctly: the largest uint64_t comes back as -1, and only this
        // flag tells it from a real -1.
        info.isSigned = std::is_signed_v<Decayed>;
        info.getInt = [](const void* p) { return static_cast<int64_t>(*static_cast<const Decayed*>(p)); };
        // Narrows without a range check: 300 written to a uint8_t is stored as 44.
        info.setInt = [](void* p, int64_t v) { *static_cast<Decayed*>(p) = static_cast<Decayed>(v); };
    } else if constexpr (std::is_floating_point_v<Decayed>) {
        info.kind = TypeKind::Float;
        info.getFloat = [](const void* p) { return static_cast<double>(*static_cast<const Decayed*>(p)); };
        info.setFloat = [](void* p, double v) { *static_cast<Decayed*>(p) = static_cast<Decayed>(v); };
    } else if constexpr (std::is_same_v<Decayed, std::string>) {
        info.kind = TypeKind::String;
    } else if constexpr (std::is_enum_v<Decayed>) {
        info.kind = TypeKind::Enum;
        info.isSigned = std::is_signed_v<std::underlying_type_t<Decayed>>;
        info.getInt = [](const void* p) { return static_cast<int64_t>(*static_cast<const Decayed*>(p)); };
        info.setInt = [](void* p, int64_t v) { *static_cast<Decayed*>(p) = static_cast<Decayed>(v); };
        // An enum without a Describe still reads and writes as an integer. setInt does not check
        // that the number belongs to an enumerator.
        if constexpr (HasEnumDescribe<Decayed>) {
            EnumType<Decayed> described(info);
            Describe(described);
        }
    } else if constexpr (RefOf<Decayed>::value) {
        using E = typename RefOf<Decayed>::Element;
        info.kind = TypeKind::Ref;
        // Stores the function, not its result, so the element is described only on demand and a
        // class that holds a Ref to its own type does not recurse while being described.
        info.element = &TypeOf<E>;
        info.getRef = [](const void* p) { return static_cast<const Decayed*>(p)->template As<Object>(); };
        info.setRef = [](void* p, const Ref<Object>& value) {
            Ref<E> typed = value.template As<E>();
            // Only a non-null object that is not an E is refused, with false and the field left
            // unchanged; a null value passes and is assigned.
            if (value.object() && !typed.object()) return false;
            *static_cast<Decayed*>(p) = typed;
            return true;
        };
    } else if constexpr (WeakOf<Decayed>::value) {
        using E = typename WeakOf<Decayed>::Element;
        info.kind = TypeKind::Weak;
        info.element = &TypeOf<E>;
        info.getRef = [](const void* p) { return static_cast<const Decayed*>(p)->Lock().template As<Object>(); };
        info.setRef = [](void* p, const Ref<Object>& value) {
            Ref<E> typed = value.template As<E>();
            if (value.object() && !typed.object()) return false;
            *static_cast<Decayed*>(p) = Weak<E>(typed);
            return true;
        };
    } else if constexpr (ListOf<Decayed>::value) {
        using E = typename ListOf<Decayed>::Element;
        info.kind = TypeKind::List;
        info.element = &TypeOf<E>;
        info.count = [](const void* p) { return static_cast<const Decayed*>(p)->size(); };
        info.resize = [](void* p, size_t n) { static_cast<Decayed*>(p)->resize(n); };
        // `std::vector<bool>` packs its bits and has no addressable elements, so elementAt is not
        // set for it. For other lists, a resize can invalidate pointers obtained earlier.
        if constexpr (!std::is_same_v<E, bool>)
            info.elementAt = [](void* p, size_t i) -> void* { return &(*static_cast<Decayed*>(p))[i]; };
    } else if constexpr (OptionalOf<Decayed>::value) {
        using E = typename OptionalOf<Decayed>::Element;
        info.kind = TypeKind::Optional;
        info.element = &TypeOf<E>;
        info.count = [](const void* p) -> size_t { return static_cast<const Decayed*>(p)->has_value() ? 1 : 0; };
        // An optional acts as a list of zero or one. A non-zero n keeps a value already there or
        // adds a default one, so a resize to 3 still gives a count of 1.
        info.resize = [](void* p, size_t n) {
            auto& optional = *static_cast<Decayed*>(p);
            if (n == 0)
                optional.reset();
            else if (!optional)
                optional.emplace();
        };
        // The index is ignored, and the optional must hold a value: check count first.
        info.elementAt = [](void* p, size_t) -> void* { return &**static_cast<Decayed*>(p); };
    } else if constexpr (SetOf<Decayed>::value) {
        using E = typename SetOf<Decayed>::Element;
        info.kind = TypeKind::List;
        info.element = &TypeOf<E>;
        info.count = [](const void* p) { return static_cast<const Decayed*>(p)->size(); };
        // Elements are addressable for reading only: changing one in place would break the set's order.
        info.elementAt = [](void* p, size_t i) -> void* {
            // Walks from the start on each call, so visiting 1000 elements by index takes about
            // 500,000 steps.
            auto it = static_cast<Decayed*>(p)->begin();
            std::advance(it, i);
            return const_cast<E*>(&*it);
        };
        // Sets have refill in place of resize, since each value must be complete before its
        // position is known. Equal values merge: filling 3, 1, 3 leaves a count of 2. The pointer
        // given to fill is valid only during that call.
        info.refill = [](void* p, size_t n, const std::function<void(void*)>& fill) {
            auto& set = *static_cast<Decayed*>(p);
            set.clear();
            for (size_t i = 0; i < n; ++i) {
                E value{};
                fill(&value);
                set.insert(std::move(value));
            }
        };
    } else if constexpr (MapOf<Decayed>::value) {
        using K = typename MapOf<Decayed>::Key;
        using V = typename MapOf<Decayed>::Value;
        info.kind = TypeKind::Map;
        info.key = &TypeOf<K>;
        info.element = &TypeOf<V>;
        info.count = [](const void* p) { return static_cast<const Decayed*>(p)->size(); };
        // Keys are for reading only, as in the set; the values from elementAt may be changed in
        // place. The same index names the same entry in both until the map changes.
        info.keyAt = [](void* p, size_t i) -> void* {
            auto it = static_cast<Decayed*>(p)->begin();
            std::advance(it, i);
            return const_cast<K*>(&it->first);
        };
        info.elementAt = [](void* p, size_t i) -> void* {
            auto it = static_cast<Decayed*>(p)->begin();
            std::advance(it, i);
            return &it->second;
        };
        // On a std::map, a missing key is inserted with a default value, so this is no pure
        // lookup.
        info.findOrAdd = [](void* p, const void* key) -> void* {
            return &(*static_cast<Decayed*>(p))[*static_cast<const K*>(key)];
        };
    } else if constexpr (std::is_base_of_v<Object, Decayed>) {
        // An Object class with a Describe is left for the end of this function, so that FillObject
        // runs after Describe.
        if constexpr (!HasDescribe<Decayed>) FillObject<Decayed>(info);
    } else if constexpr (std::is_class_v<Decayed>) {
        // Without a description the class stays an opaque Value, with copy as its only operation
        // if it can be assigned.
        info.kind = HasDescribe<Decayed> || HasDescriber<Decayed> ? TypeKind::Struct : TypeKind::Value;
    }
    // A type's own Describe wins over a Describer when both exist.
    if constexpr (HasDescribe<Decayed>) {
        Type<Decayed> described(info);
        Decayed::Describe(described);
        if constexpr (std::is_base_of_v<Object, Decayed>) FillObject<Decayed>(info);
    } else if constexpr (HasDescriber<Decayed>) {
        Type<Decayed> described(info);
        Describer<Decayed>::Describe(described);
    }
}

}  // namespace detail
}  // namespace Engine
