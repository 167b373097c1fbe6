#pragma once
#include <stdexcept>
#include <string>

#include "engine/core/Type.h"

namespace Tarnwick::Core {

/// The stored name of a record: the simple class name its `Describe` spells out. Names are stored keys, so they
/// never come from the compiler; a generic record spells its arity mark ("CoreChatData`1").
inline const std::string& RecordNameOf(const Engine::TypeInfo& type) {
    if (type.name.empty() || type.name.find_first_of("<>: ") != std::string::npos)
        throw std::logic_error("the record class " + type.fullName + " must spell out its name in Describe");
    return type.name;
}

template <class T>
const std::string& RecordName() {
    static_assert(Engine::detail::HasDescribe<T>, "a record class describes its name");
    return RecordNameOf(Engine::TypeOf<T>());
}

}  // namespace Tarnwick::Core
