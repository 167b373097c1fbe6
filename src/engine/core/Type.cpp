/*
 * Keeps the registry of type descriptions and the steps of building a description that do not
 * depend on the class. Registration files a description under its id, its full name and, while
 * unambiguous, its simple name; lookups read those maps under one mutex. Inherit copies a base's
 * members into the derived description and wraps their accessors to take the derived address, so
 * searches need only one flat list. The registry stores plain pointers, so a registered
 * description must stay alive as long as lookups can happen.
 */
#include "engine/core/Type.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/RefusedTypeNames.h"

namespace Engine {

namespace {
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> bare;
    std::unordered_map<std::string, int> simpleNameUses;
    std::vector<std::string> refused;
};

// Built on first use, because KELVO_REGISTER calls arrive from static initialisers of other source
// files, whose order is not fixed.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

bool AddToRegistry(const TypeInfo& type) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const TypeInfo*& named = registry.byName[type.fullName];
    // Content would create whichever came last under that name, so the first one keeps it.
    if (named && named->id != type.id) {
        // Returning before byId is filled also hides the refused class from DerivedFrom, and Of
        // gives it a bare description.
        registry.refused.push_back(type.fullName);
        return false;
    }
    registry.byId[type.id] = &type;
    // Registering the same description again stops here, so its simple name is not counted twice.
    if (named == &type) return true;
    named = &type;
    // A simple name shared by two namespaces stays reachable by full name only.
    if (type.name == type.fullName) return true;
    // After "Ui::Icon" the name "Icon" finds it; "Map::Icon" raises the count to 2 and erases
    // "Icon". The count never falls, so a third namesake cannot claim it.
    if (++registry.simpleNameUses[type.name] == 1)
        registry.byName[type.name] = &type;
    else if (registry.byName[type.name] && registry.byName[type.name]->fullName != type.name)
        registry.byName.erase(type.name);
    return true;
}

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && text ? text.get() : mangled;
    // Only leading text is cut: "Engine::Ref<Engine::Object>" becomes "Ref<Engine::Object>".
    for (std::string_view prefix : {"class ", "struct ", "Engine::"})
        if (name.starts_with(prefix)) name.erase(0, prefix.size());
    return name;
}
}  // namespace

std::string DemangledName(const std::type_info& type) { return Demangle(type.name()); }

// One pass is enough because Inherit has already flattened the bases of bases. Ids are compared as
// well as addresses, since a class can have both a bare description from Of and a registered one.
bool TypeInfo::IsA(const TypeInfo& other) const {
    if (&other == this || other.id == id) return true;
    auto same = [&](const TypeInfo* t) { return t == &other || t->id == other.id; };
    return std::any_of(bases.begin(), bases.end(), same) || std::any_of(interfaces.begin(), interfaces.end(), same);
}

// Matches the exact spelling of `name` only; fieldsIgnoreCase and alsoRead are not consulted here.
// Inherited fields come first in the list, so they win over a later field of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& field : fields)
        if (field.name == fieldName) return &field;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (auto method = methods.rbegin(); method != methods.rend(); ++method)
        if (method->name == methodName) return &*method;
    return nullptr;
}

std::string TypeInfo::EnumName(int64_t value) const {
    for (const EnumValue& entry : enumValues)
        if (entry.value == value) return entry.name;
    return std::to_string(value);
}

bool TypeInfo::EnumParse(std::string_view text, int64_t& value) const {
    for (const EnumValue& entry : enumValues)
        if (entry.name == text) {
            value = entry.value;
            return true;
        }
    // A number is accepted even if no enumerator has it, which reads back what EnumName writes for
    // unnamed values. The whole text must be used up: "12x" fails, yet has already stored 12, so
    // `value` counts only when the result is true.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

const TypeInfo* Types::Find(std::string_view name) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.byName.find(std::string(name));
    return found == registry.byName.end() ? nullptr : found->second;
}

const TypeInfo& Types::Of(const std::type_info& type) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (auto found = registry.byId.find(type); found != registry.byId.end()) return *found->second;
    // An unregistered type gets a description with names and id but no fields, bases or create
    // function. It is kept, so later calls return the same one until the class is registered.
    auto& bare = registry.bare[type];
    if (!bare) {
        bare = std::make_unique<TypeInfo>();
        bare->id = type;
        bare->kind = TypeKind::Object;
        bare->fullName = DemangledName(type);
        auto colon = bare->fullName.rfind("::");
        bare->name = colon == std::string::npos ? bare->fullName : bare->fullName.substr(colon + 2);
    }
    return *bare;
}

std::vector<const TypeInfo*> Types::DerivedFrom(const TypeInfo& base) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::vector<const TypeInfo*> found;
    for (auto& [id, type] : registry.byId)
        if (type->IsA(base)) found.push_back(type);
    // The hash map has no fixed order; sorting makes the result repeatable.
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->fullName < b->fullName; });
    return found;
}

void Types::Register(const TypeInfo& type) {
    // AddToRegistry has released the mutex by the time the error is logged.
    if (!AddToRegistry(type))
        Log::Error("Types: a second class registers itself as \"{}\"; the first one keeps the name", type.fullName);
}

std::vector<std::string> RefusedTypeNames() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.refused;
}

Ref<Object> Types::Create(std::string_view name) {
    const TypeInfo* type = Find(name);
    // Find has dropped the lock before create runs, so a constructor may itself use Types; the
    // mutex is not recursive. Unknown and abstract classes both give an empty reference.
    return type && type->create ? type->create() : Ref<Object>();
}

namespace detail {
namespace {

/// The members a class inherits are reached through its base part.
struct UpcastAddress {
    // Expects the address of the base part, which can differ from that of the whole object.
    // Wrappers nest: for C from B from A, a field of A goes from C to B, then from B to A.
    std::function<void*(void*)> address;
    void* (*upcast)(void*);
    void* operator()(void* self) const { return address(upcast(self)); }
};

struct UpcastRead {
    std::function<void(const void*, const PropertyInfo::Use&)> read;
    void* (*upcast)(void*);
    void operator()(const void* self, const PropertyInfo::Use& use) const {
        // The const_cast only fits the signature of `upcast`, which computes an address; `read`
        // takes the result as const again.
        read(upcast(const_cast<void*>(self)), use);
    }
};

struct UpcastCall {
    std::function<void(void*, std::string_view)> call;
    void* (*upcast)(void*);
    void operator()(void* self, std::string_view argument) const { call(upcast(self), argument); }
};

struct ChainedConstruct {
    std::function<void(Object&, Injector&)> inherited;
    void (*own)(Object&, Injector&);
    void operator()(Object& object, Injector& injector) const {
        // Empty when no base has an injection. Otherwise the base receives its collaborators
        // before the class's own method runs.
        if (inherited) inherited(object, injector);
        own(object, injector);
    }
};

}  // namespace

void Inherit(TypeInfo& info, const TypeInfo& base, void* (*upcast)(void*)) {
    info.bases.push_back(&base);
    // Keeps nearest first: if B lists A, a class derived from B gets B, then A.
    for (const TypeInfo* more : base.bases) info.bases.push_back(more);
    for (const TypeInfo* more : base.interfaces) info.interfaces.push_back(more);
    for (const FieldInfo& field : base.fields) {
        // The copy keeps the flags and the alternative name; only the address function changes.
        FieldInfo inherited = field;
        inherited.address = UpcastAddress{field.address, upcast};
        info.fields.push_back(std::move(inherited));
    }
    for (const PropertyInfo& property : base.properties) {
        PropertyInfo inherited = property;
        inherited.read = UpcastRead{property.read, upcast};
        info.properties.push_back(std::move(inherited));
    }
    for (const MethodInfo& method : base.methods) {
        MethodInfo inherited = method;
        inherited.call = UpcastCall{method.call, upcast};
        info.methods.push_back(std::move(inherited));
    }
    // No upcast is needed, as it takes an Object&. The assignment replaces any earlier injection,
    // which is why Injection has to follow Base.
    info.construct = base.construct;
    info.fieldsIgnoreCase = info.fieldsIgnoreCase || base.fieldsIgnoreCase;
}

void AddField(TypeInfo& info, std::string name, const TypeInfo& (*type)(), MemberAddress address) {
    // Must append at the end: Owned and AlsoRead adjust the last field straight afterwards.
    info.fields.push_back(FieldInfo{std::move(name), type, address});
}

std::function<void(Object&, Injector&)> ThenConstruct(std::function<void(Object&, Injector&)> inherited,
                                                      void (*own)(Object&, Injector&)) {
    return ChainedConstruct{std::move(inherited), own};
}

}  // namespace detail

// Ref also passes plain words instead of a mangled name; Demangle returns those unchanged.
void ThrowNullReference(const char* typeName) { throw NullReferenceError("empty reference to " + Demangle(typeName)); }

}  // namespace Engine
