#pragma once
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Engine {

/// Definition assets by resource path ("definitions/heroes/Kara Blade"), read at once from their XML file and
/// shared: the same object each time. A missing path or another class gives none; a bad file logs its fault.
class DefinitionAssets {
public:
    static Ref<Object> Load(std::string_view path, const TypeInfo& type);
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Load(path, TypeOf<T>()).template As<T>();
    }
    /// Drops every asset read so far; those still referenced stay alive.
    static void Forget();
    /// Drops the assets that nothing but this cache holds; the others stay the same objects. Returns how many.
    static int FreeUnused();
};

}  // namespace Engine
