/*
 * Fills and searches a catalogue's map from key to locations, and sizes a remote bundle by asking
 * the cache whether it is already there. Locations stay in the order they were added under a key,
 * and content files and parsed entries go through the same Add.
 */
#include "engine/assets/Catalog.h"

#include "engine/assets/Assets.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/ContentIndex.h"

namespace Engine {

int64_t BundleData::ComputeSize(const ResourceLocation&, bool) { return Assets::cache().Has(name, hash) ? 0 : size; }

std::string Catalog::TypeOfPath(std::string_view path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot in a folder name does not count: "v1.2/readme" has its last dot before its last slash
    // and gives "file".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return "file";
    std::string type(path.substr(dot + 1));
    for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return type;
}

Ref<Catalog> Catalog::FromContent(const ContentIndex& content) {
    auto catalog = New<Catalog>("content");
    for (const std::string& path : content.List()) catalog->Add(New<ResourceLocation>(path, path, TypeOfPath(path)));
    return catalog;
}

void Catalog::Add(const Ref<ResourceLocation>& location, const std::vector<std::string>& labels) {
    m_ByKey[location->primaryKey].push_back(location);
    // A label equal to the key is skipped, or the location would be listed twice under it.
    for (const std::string& label : labels)
        if (label != location->primaryKey) m_ByKey[label].push_back(location);
}

const std::vector<Ref<ResourceLocation>>* Catalog::Find(std::string_view key) const {
    auto found = m_ByKey.find(key);
    return found == m_ByKey.end() ? nullptr : &found->second;
}

std::vector<std::string> Catalog::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_ByKey.size());
    for (const auto& [key, locations] : m_ByKey) keys.push_back(key);
    return keys;
}

}  // namespace Engine
