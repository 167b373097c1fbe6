#pragma once
#include <string>

#include "engine/assets/Assets.h"

namespace Engine {

template <class T>
class Type;

/// A field through which content names an asset by key, loaded when the code asks for it.
struct AssetReference {
    std::string key;

    static void Describe(Type<AssetReference>& type);
    /// Whether the key can name an asset at all: not empty, no control characters, no way out of the tree.
    bool IsValidKey() const;
    /// Whether a catalogue knows the key now.
    bool Exists() const { return IsValidKey() && Assets::AddressExists(key); }
    template <class T>
    Ref<T> Load() const {
        return IsValidKey() ? Assets::Load<T>(key) : Ref<T>();
    }
    template <class T>
    void Release() const {
        if (IsValidKey()) Assets::Release<T>(key);
    }
    bool operator==(const AssetReference&) const = default;
};

}  // namespace Engine
