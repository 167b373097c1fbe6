#pragma once
#include "engine/core/Ref.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine {

/// What a described type holds, so that loaders, cloning and JSON can walk any value without knowing its class.
/// `Optional` is a `std::optional`: a list of at most one element, null in JSON when empty.
enum class TypeKind : uint8_t {
    Unknown,
    Bool,
    Int,
    Float,
    String,
    Enum,
    Struct,
    Object,
    List,
    Map,
    Ref,
    Weak,
    Value,
    Optional
};

class TypeInfo;
template <class T>
const TypeInfo& TypeOf();

/// Hands `Construct` its collaborators. The container implements it; the type registry only calls it.
class Injector {
public:
    virtual ~Injector() = default;
    /// The object bound to a type, empty if none; an injection that is not optional fails when empty.
    virtual Ref<Object> ResolveOne(const std::type_info& type, bool optional) = 0;
    /// Every object bound to a type, in binding order.
    virtual std::vector<Ref<Object>> ResolveAll(const std::type_info& type) = 0;
};

/// A parameter of `Construct` that may stay empty: `void Construct(Optional<Ref<Ads>> ads)`.
template <class R>
struct Optional {
    R value;
};

/// One serialised field: its name, the type of its value, and where it lives inside an instance.
struct FieldInfo {
    std::string name;
    const TypeInfo& (*type)() = nullptr;
    std::function<void*(void* self)> address;
    /// The records its references point at belong to the holder: a copy of the holder gets copies of them.
    bool owned = false;
    /// A second name that reading also accepts when `name` is absent, as older peers wrote it; writing uses `name`.
    std::string alsoRead = {};

    void* At(void* self) const { return address(self); }
    const void* At(const void* self) const { return address(const_cast<void*>(self)); }
};

/// A read-only property that writers also write: computed from the fields, so readers and copies pass it by.
/// `read` computes the value and hands `use` its address, valid only during the call.
struct PropertyInfo {
    std::string name;
    const TypeInfo& (*type)() = nullptr;
    using Use = std::function<void(const void* value)>;
    std::function<void(const void* self, const Use& use)> read;
};

/// A method that content may call by name (a clip event, say), with or without one text argument.
struct MethodInfo {
    std::string name;
    std::function<void(void* self, std::string_view argument)> call;
    bool takesText = false;
};

/// An enumerator's name and value.
struct EnumValue {
    std::string name;
    int64_t value = 0;
};

/// Everything the engine knows of one C++ type. Built once per type, lives for the whole program.
class TypeInfo {
public:
    std::string fullName;  // with namespaces, e.g. "Kelvo::GasTrail"
    std::string name;      // the simple name
    std::type_index id = typeid(void);
    TypeKind kind = TypeKind::Unknown;
    size_t size = 0;
    bool isSigned = false;  // Int: signedness
    /// Struct and Object: readers also find a field under a name that differs only in letter case.
    bool fieldsIgnoreCase = false;

    std::vector<const TypeInfo*> bases;  // described bases, nearest first
    std::vector<const TypeInfo*> interfaces;
    std::vector<FieldInfo> fields;         // inherited ones first
    std::vector<PropertyInfo> properties;  // written after the fields, inherited ones first
    std::vector<MethodInfo> methods;       // inherited ones first
    std::vector<EnumValue> enumValues;     // Enum

    // Elements: List (element), Map (key, element), Ref and Weak (element = the referenced class).
    const TypeInfo& (*element)() = nullptr;
    const TypeInfo& (*key)() = nullptr;

    // Value operations on raw storage of this type. These and the ones below are plain function pointers, since they
    // capture nothing: each `std::function` made a unit that describes a type instantiate its machinery once more.
    void (*copy)(void* dst, const void* src) = nullptr;
    int64_t (*getInt)(const void*) = nullptr;
    void (*setInt)(void*, int64_t) = nullptr;
    double (*getFloat)(const void*) = nullptr;
    void (*setFloat)(void*, double) = nullptr;

    // List and Optional: size, resize, element address. Map: size, entry addresses in order, insert or find by key.
    size_t (*count)(const void*) = nullptr;
    void (*resize)(void*, size_t) = nullptr;
    void* (*elementAt)(void*, size_t) = nullptr;
    void* (*keyAt)(void*, size_t) = nullptr;
    void* (*findOrAdd)(void*, const void* key) = nullptr;
    /// A set (a List of distinct values): replaces the values by `count` new ones, each made empty, filled by
    /// the callback, then added; a value given twice is kept once.
    void (*refill)(void*, size_t count, const std::function<void(void* value)>& fill) = nullptr;

    // Ref and Weak: read and write the referenced object; a write of the wrong class gives false.
    Ref<Object> (*getRef)(const void*) = nullptr;
    bool (*setRef)(void*, const Ref<Object>&) = nullptr;

    // Object classes: make a fresh instance, convert between Object and the class, inject `Construct`.
    Ref<Object> (*create)() = nullptr;
    void* (*fromObject)(Object*) = nullptr;
    std::function<void(Object&, Injector&)> construct;

    bool IsA(const TypeInfo& other) const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    /// The last described method of that name, so that a class's own comes before its base's.
    const MethodInfo* FindMethod(std::string_view methodName) const;
    bool IsAbstract() const { return kind == TypeKind::Object && !create; }
    /// The enumerator's name, or the number as text when it has none.
    std::string EnumName(int64_t value) const;
    bool EnumParse(std::string_view text, int64_t& value) const;
};

/// The registry of described types, by simple and by full name.
class Types {
public:
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo& Of(const std::type_info& type);
    /// Every registered class that is, or derives from, a base, sorted by full name.
    static std::vector<const TypeInfo*> DerivedFrom(const TypeInfo& base);
    static void Register(const TypeInfo& type);
    /// A fresh instance of a registered class by name, or empty.
    static Ref<Object> Create(std::string_view name);
};

std::string DemangledName(const std::type_info& type);

/// Thrown when content names a type or field that does not exist, or a value of the wrong kind.
class TypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Type;

namespace detail {
template <class T>
concept HasDescribe = requires(Type<T>& t) { T::Describe(t); };
template <class T>
concept HasConstruct = requires { &T::Construct; };
template <class T, class C, class... A>
void CallConstruct(T& self, Injector& injector, void (C::*method)(A...));
template <class T>
void FillKnownType(TypeInfo& info);

/// Finds a field inside an instance. Every field's address is this one callable, not a lambda of its own, so that
/// describing a field costs a small function, not another instantiation of `std::function`'s machinery.
class MemberAddress {
public:
    template <class T, class F, class C>
    static MemberAddress Of(F C::* member) {
        static_assert(sizeof(member) <= sizeof(m_Member) && std::is_trivially_copyable_v<decltype(member)>);
        MemberAddress address;
        std::memcpy(address.m_Member, &member, sizeof(member));
        address.m_At = [](const MemberAddress& self, void* object) -> void* {
            F C::* stored;
            std::memcpy(&stored, self.m_Member, sizeof(stored));
            return &(static_cast<T*>(object)->*stored);
        };
        return address;
    }
    void* operator()(void* object) const { return m_At(*this, object); }

private:
    void* (*m_At)(const MemberAddress&, void*) = nullptr;
    alignas(void*) unsigned char m_Member[sizeof(void*)] = {};
};

/// Turns the address of a class into that of one of its bases: one plain function for each pair.
template <class T, class B>
void* Upcast(void* self) {
    return static_cast<B*>(static_cast<T*>(self));
}

// The steps of a description that do not depend on the described class live in one source file, so that a unit
// describing a class instantiates no `std::function` of its own for them.

/// Takes over a base's bases, interfaces, fields, properties, methods and injection; `upcast` turns the address of
/// an instance into that of its base part, where the inherited members live.
void Inherit(TypeInfo& info, const TypeInfo& base, void* (*upcast)(void*));
void AddField(TypeInfo& info, std::string name, const TypeInfo& (*type)(), MemberAddress address);
/// The injection of a class that has its own `Construct`: the inherited one first, then `own`.
std::function<void(Object&, Injector&)> ThenConstruct(std::function<void(Object&, Injector&)> inherited,
                                                      void (*own)(Object&, Injector&));
}  // namespace detail

/// The builder that a class's `static void Describe(Type<T>&)` fills: name, bases, interfaces and fields.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : m_Info(info) {}

    Type& Name(std::string fullName) {
        m_Info.fullName = std::move(fullName);
        auto colon = m_Info.fullName.rfind("::");
        m_Info.name = colon == std::string::npos ? m_Info.fullName : m_Info.fullName.substr(colon + 2);
        return *this;
    }
    /// A described base: its fields come first, and `Is` tests see it.
    template <class B>
    Type& Base() {
        static_assert(std::is_base_of_v<B, T>);
        detail::Inherit(m_Info, TypeOf<B>(), &detail::Upcast<T, B>);
        return *this;
    }
    /// The method that receives the collaborators when the class names it otherwise than `Construct`; it runs after
    /// the bases' and must be listed after them.
    template <class C, class... A>
    Type& Injection(void (C::*method)(A...)) {
        static_assert(std::is_base_of_v<C, T>);
        m_Info.construct = [inherited = m_Info.construct, method](Object& object, Injector& injector) {
            if (inherited) inherited(object, injector);
            detail::CallConstruct(static_cast<T&>(object), injector, method);
        };
        return *this;
    }
    /// Readers find this class's fields also under names that differ only in letter case; derived classes too.
    Type& IgnoreCase() {
        m_Info.fieldsIgnoreCase = true;
        return *this;
    }
    /// An interface under which containers bind the class.
    template <class I>
    Type& Interface() {
        static_assert(std::is_base_of_v<I, T>);
        m_Info.interfaces.push_back(&TypeOf<I>());
        return *this;
    }
    template <class F, class C>
    Type& Field(std::string name, F C::* member) {
        static_assert(std::is_base_of_v<C, T>);
        detail::AddField(m_Info, std::move(name), &TypeOf<F>, detail::MemberAddress::Of<T>(member));
        return *this;
    }
    /// Lets the field just described also be read under an older name; the new name wins when both are present.
    Type& AlsoRead(std::string oldName) {
        m_Info.fields.back().alsoRead = std::move(oldName);
        return *this;
    }
    /// A field whose referenced records (a setup, a list of conditions) belong to this object alone, so that a
    /// copy of it gets its own copies of them instead of sharing them.
    template <class F, class C>
    Type& Owned(std::string name, F C::* member) {
        Field(std::move(name), member);
        m_Info.fields.back().owned = true;
        return *this;
    }

    /// A read-only property that writers also write, after the fields; readers ignore it and copies recompute it.
    template <class R, class C>
    Type& Property(std::string name, R (C::*getter)() const) {
        static_assert(std::is_base_of_v<C, T>);
        using Value = std::remove_cvref_t<R>;
        m_Info.properties.push_back(
            PropertyInfo{std::move(name), &TypeOf<Value>, [getter](const void* self, const PropertyInfo::Use& use) {
                             const Value& value = (static_cast<const T*>(self)->*getter)();
                             use(&value);
                         }});
        return *this;
    }

    /// A method that content may call by name: `type.Method("Step", &Footsteps::Step)`.
    template <class C>
    Type& Method(std::string name, void (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>);
        m_Info.methods.push_back(MethodInfo{
            std::move(name), [method](void* self, std::string_view) { (static_cast<T*>(self)->*method)(); }});
        return *this;
    }
    /// One that takes the caller's text, empty when it gives none.
    template <class C>
    Type& Method(std::string name, void (C::*method)(std::string_view)) {
        static_assert(std::is_base_of_v<C, T>);
        m_Info.methods.push_back(MethodInfo{
            std::move(name),
            [method](void* self, std::string_view argument) { (static_cast<T*>(self)->*method)(argument); }, true});
        return *this;
    }

private:
    TypeInfo& m_Info;
};

/// Describes an enumeration's names: `template<> void DescribeEnum(EnumType<Rarity>& e) { e.Value("Rare",
/// Rarity::Rare); }` or, shorter, a free function found by argument lookup: `void Describe(EnumType<Rarity>&)`.
template <class E>
class EnumType {
public:
    explicit EnumType(TypeInfo& info) : m_Info(info) {}
    EnumType& Value(std::string name, E value) {
        m_Info.enumValues.push_back({std::move(name), static_cast<int64_t>(value)});
        return *this;
    }

private:
    TypeInfo& m_Info;
};

// KELVO_ENUM_VALUES(type, Grade, None, Iron, Bronze) names each listed enumerator by its own spelling, as
// type.Value("None", Grade::None) and so on would; up to 256 of them. Names that differ from the enumerator's
// spelling are given with Value.
#define KELVO_ENUM_VALUES(type, Enum, ...) \
    __VA_OPT__(KELVO_ENUM_EXPAND(KELVO_ENUM_VALUES_STEP(type, Enum, __VA_ARGS__)))
#define KELVO_ENUM_VALUES_STEP(type, Enum, name, ...) \
    (type).Value(#name, Enum::name);                  \
    __VA_OPT__(KELVO_ENUM_VALUES_AGAIN KELVO_ENUM_PARENS(type, Enum, __VA_ARGS__))
#define KELVO_ENUM_VALUES_AGAIN() KELVO_ENUM_VALUES_STEP
#define KELVO_ENUM_PARENS ()
#define KELVO_ENUM_EXPAND(...) \
    KELVO_ENUM_EXPAND3(KELVO_ENUM_EXPAND3(KELVO_ENUM_EXPAND3(KELVO_ENUM_EXPAND3(__VA_ARGS__))))
#define KELVO_ENUM_EXPAND3(...) \
    KELVO_ENUM_EXPAND2(KELVO_ENUM_EXPAND2(KELVO_ENUM_EXPAND2(KELVO_ENUM_EXPAND2(__VA_ARGS__))))
#define KELVO_ENUM_EXPAND2(...) \
    KELVO_ENUM_EXPAND1(KELVO_ENUM_EXPAND1(KELVO_ENUM_EXPAND1(KELVO_ENUM_EXPAND1(__VA_ARGS__))))
#define KELVO_ENUM_EXPAND1(...) __VA_ARGS__

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

/// The description of a type, built on first use.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo built;
        built.id = typeid(T);
        built.size = sizeof(T);
        built.fullName = DemangledName(typeid(T));
        auto colon = built.fullName.rfind("::");
        built.name = colon == std::string::npos ? built.fullName : built.fullName.substr(colon + 2);
        detail::FillKnownType<T>(built);
        return built;
    }();
    return info;
}

}  // namespace Engine

#include "engine/core/TypeKinds.h"

/// Registers a class by name, so that content can create it: put it in the class's .cpp file.
#define KELVO_REGISTER(T) KELVO_REGISTER_AT(T, __COUNTER__)
#define KELVO_REGISTER_AT(T, n) KELVO_REGISTER_JOIN(T, n)
#define KELVO_REGISTER_JOIN(T, n) \
    [[maybe_unused]] static const bool kelvoRegistered##n = (::Engine::Types::Register(::Engine::TypeOf<T>()), true)
