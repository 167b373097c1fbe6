#pragma once
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/scene/DataAsset.h"

namespace Tarnwick::Core {

/// The windows that are not part of any scene: each class named with the template to load for it.
class GUIReferences : public Engine::DataAsset {
public:
    struct WindowReference {
        static void Describe(Engine::Type<WindowReference>& type) {
            type.Name("Tarnwick::Core::GUIReferences::WindowReference")
                .Field("typeName", &WindowReference::typeName)
                .Field("assetReference", &WindowReference::assetReference);
        }
        /// The class `typeName` names, or none.
        const Engine::TypeInfo* getType() const { return Engine::Types::Find(typeName); }

        std::string typeName;
        Engine::AssetReference assetReference;
    };

    static void Describe(Engine::Type<GUIReferences>& type) {
        type.Name("Tarnwick::Core::GUIReferences").Base<Engine::DataAsset>().Field("list", &GUIReferences::list);
    }

    /// The template of the first entry for exactly this class, or none.
    const Engine::AssetReference* GetAssetReference(const std::type_info& windowType) const;
    template <class T>
    const Engine::AssetReference* GetAssetReference() const {
        return GetAssetReference(typeid(T));
    }

    std::vector<WindowReference> list;
};

}  // namespace Tarnwick::Core
