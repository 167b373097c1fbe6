/*
 * Keeps a single map from resource path to loaded asset, filled on the first successful request
 * for a path. Typed loads and the catalogue's loaders end in the same lookup, which is why they
 * share objects. Clearing or trimming the map only releases its own references.
 */
#include "engine/scene/DefinitionAssets.h"

#include <map>

#include "engine/scene/HeldByCacheAlone.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/SceneFile.h"

namespace Engine {

KELVO_REGISTER(DataAsset);

namespace {
// The transparent comparator lets a lookup take a string_view without building a string.
std::map<std::string, Ref<Object>, std::less<>>& TheDefinitions() {
    static std::map<std::string, Ref<Object>, std::less<>> definitions;
    return definitions;
}

std::string NameOfPath(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

Ref<Object> DefinitionAssets::Load(std::string_view path, const TypeInfo& type) {
    auto& definitions = TheDefinitions();
    auto found = definitions.find(path);
    if (found == definitions.end()) {
        std::string text, file;
        // Neither an unreadable file nor a faulty one is cached, so the next request tries again.
        if (!SceneFile::ReadText(path, text, file)) return {};
        Ref<Object> asset;
        try {
            // Read as the most general class, so that a later load under the right class finds it cached.
            asset = ContentReader::ReadRecord(file, text, TypeOf<Object>());
        } catch (const ContentError& error) {
            Log::Error("#Content# {}", error.what());
            return {};
        }
        if (auto named = asset.As<DataAsset>()) {
            named->m_Name = NameOfPath(path);
            named->m_Path = std::string(path);
        }
        found = definitions.emplace(std::string(path), asset).first;
    }
    const Ref<Object>& asset = found->second;
    // The class is checked on each request, after caching: asking with the wrong class gives none
    // but leaves the asset for the right one.
    return type.fromObject && type.fromObject(asset.get()) ? asset : Ref<Object>();
}

void DefinitionAssets::LoadableByAddress(const std::type_info& type, const TypeInfo& described) {
    // The loader keeps a reference to the type description, which must outlive it.
    Assets::RegisterBuiltInLoader(type, [&described](const AssetRequest& request) -> Ref<Object> {
        std::string_view path = request.key;
        // Cache keys carry no extension, so "a/B.xml" and "a/B" reach the same entry.
        if (path.ends_with(".xml")) path.remove_suffix(4);
        return Load(path, described);
    });
}

void DefinitionAssets::Forget() { TheDefinitions().clear(); }

int DefinitionAssets::FreeUnused() { return static_cast<int>(std::erase_if(TheDefinitions(), HeldByCacheAlone)); }

}  // namespace Engine
