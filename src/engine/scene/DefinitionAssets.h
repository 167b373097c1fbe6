#pragma once
#include <string_view>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Engine {

/// Definition assets by resource path ("definitions/heroes/Kara Blade"), read at once from their XML file and
/// shared: the same object each time. A missing path or another class gives none; a bad file logs its fault.
class DefinitionAssets {
public:
    static Ref<Object> Load(std::string_view path, const TypeInfo& type);
    static void LoadableByAddress(const std::type_info& type, const TypeInfo& described);
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Load(path, TypeOf<T>()).template As<T>();
    }
    /// Lets the asset catalogue load definition assets of class T by their content key
    /// ("definitions/lighting/Harbor-Day.xml"), as the same shared objects; every start has the loader. Returns true,
    /// to be kept in a constant.
    template <class T>
    static bool LoadableByAddress() {
        LoadableByAddress(typeid(T), TypeOf<T>());
        return true;
    }
    /// Drops every asset read so far; those still referenced stay alive.
    static void Forget();
    /// Drops the assets that nothing but this cache holds; the others stay the same objects. Returns how many.
    static int FreeUnused();
};

}  // namespace Engine
