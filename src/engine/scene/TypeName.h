#pragma once
#include <string>

#include "engine/core/Type.h"

namespace Engine {

/// A class named in content, checked when the content is read: `behaviour="Kelvo::WalkerBehaviour"`.
struct TypeName {
    static void Describe(Type<TypeName>& type) { type.Name("Engine::TypeName").Field("name", &TypeName::name); }

    std::string name;
    /// The registered class, none for an empty or unknown name.
    const TypeInfo* type() const { return name.empty() ? nullptr : Types::Find(name); }
    bool operator==(const TypeName&) const = default;
};

}  // namespace Engine
