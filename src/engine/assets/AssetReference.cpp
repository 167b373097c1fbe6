#include "engine/assets/AssetReference.h"

#include "engine/core/Type.h"

namespace Engine {

void AssetReference::Describe(Type<AssetReference>& type) {
    type.Name("Engine::AssetReference").Field("key", &AssetReference::key);
}
KELVO_REGISTER(AssetReference);

bool AssetReference::IsValidKey() const {
    for (char c : key)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return ContentIndex::IsSafePath(key);
}

}  // namespace Engine
