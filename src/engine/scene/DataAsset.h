#pragma once
#include <string>

#include "engine/core/Type.h"

namespace Engine {

/// A definition asset: data authored once in its own content file (a hero, a weapon, a behaviour) and shared by
/// everything that refers to it. It knows the name and resource path it was loaded from.
class DataAsset : public Object {
public:
    static void Describe(Type<DataAsset>& type) { type.Name("Engine::DataAsset"); }

    /// The file's name without folder and extension: "Kara Blade" for "definitions/heroes/Kara Blade".
    const std::string& name() const { return m_Name; }
    const std::string& path() const { return m_Path; }
    /// Names an asset made at run time rather than loaded from a file.
    void SetName(std::string name) { m_Name = std::move(name); }

private:
    friend class DefinitionAssets;
    std::string m_Name;
    std::string m_Path;
};

}  // namespace Engine
