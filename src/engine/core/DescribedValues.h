#pragma once
#include <type_traits>

#include "engine/core/Type.h"

namespace Engine {

/// Walks a described value and what it holds: the fields of a record, the elements of a list, a map or an optional.
/// `visit(value, type)` sees each value first; when it returns true it has dealt with it, and the walk does not go
/// inside. A visitor that takes a third argument, `owned`, also learns whether the value sits in a field that owns
/// what it references (elements inherit their container's).
template <class Visit>
void VisitDescribedValues(void* value, const TypeInfo& type, Visit& visit, bool owned = false) {
    if constexpr (std::is_invocable_v<Visit&, void*, const TypeInfo&, bool>) {
        if (visit(value, type, owned)) return;
    } else {
        if (visit(value, type)) return;
    }
    switch (type.kind) {
        case TypeKind::Struct:
            for (const FieldInfo& field : type.fields)
                VisitDescribedValues(field.At(value), field.type(), visit, field.owned);
            break;
        case TypeKind::List:
        case TypeKind::Map:
        case TypeKind::Optional:
            if (!type.elementAt) break;
            for (size_t i = 0, n = type.count(value); i < n; ++i)
                VisitDescribedValues(type.elementAt(value, i), type.element(), visit, owned);
            break;
        default:
            break;
    }
}

}  // namespace Engine
