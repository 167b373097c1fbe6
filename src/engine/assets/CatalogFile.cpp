// Reading catalogue files, the one place of the asset system that parses JSON.
#include <nlohmann/json.hpp>

#include "engine/assets/BundleCache.h"
#include "engine/assets/Catalog.h"

namespace Engine {

namespace {
std::string ResolveAddress(const std::string& baseUrl, const std::string& address) {
    // A scheme or a variable ("{ClientVersion.addressablesRemoteUrl}/...") makes an address whole.
    if (address.find("://") != std::string::npos || address.starts_with('{')) return address;
    const size_t slash = baseUrl.rfind('/');
    return slash == std::string::npos ? address : baseUrl.substr(0, slash + 1) + address;
}

Ref<ResourceLocation> ReadBundle(const nlohmann::json& entry, const std::string& baseUrl, std::string& error) {
    const std::string name = entry.value("name", "");
    const std::string hash = entry.value("hash", "");
    if (!BundleCache::IsSafeName(name) || (!hash.empty() && !BundleCache::IsSafeName(hash))) {
        error = "a bundle has an unsafe name or hash: \"" + name + "\"";
        return {};
    }
    const std::string url = ResolveAddress(baseUrl, entry.value("url", name + ".bundle"));
    auto data = New<BundleData>(name, url, entry.value("size", int64_t{0}), hash);
    return New<ResourceLocation>(name, url, "bundle", std::vector<Ref<ResourceLocation>>{}, data);
}
}  // namespace

Ref<Catalog> Catalog::Parse(std::string_view text, const std::string& baseUrl, std::string& error) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "the catalogue is not a JSON object";
        return {};
    }
    auto catalog = New<Catalog>(document.value("name", baseUrl));
    std::map<std::string, Ref<ResourceLocation>> bundles;
    try {
        for (const nlohmann::json& entry : document.value("bundles", nlohmann::json::array())) {
            Ref<ResourceLocation> bundle = ReadBundle(entry, baseUrl, error);
            if (!bundle) return {};
            bundles[bundle->primaryKey] = bundle;
        }
        for (const nlohmann::json& entry : document.value("entries", nlohmann::json::array())) {
            const std::string key = entry.value("key", "");
            if (key.empty()) {
                error = "an entry has no key";
                return {};
            }
            std::vector<Ref<ResourceLocation>> needs;
            std::vector<std::string> names;
            if (entry.contains("bundle")) names.push_back(entry.at("bundle").get<std::string>());
            for (const auto& more : entry.value("dependencies", nlohmann::json::array()))
                names.push_back(more.get<std::string>());
            for (const std::string& name : names) {
                auto found = bundles.find(name);
                if (found == bundles.end()) {
                    error = "entry " + key + " needs the unknown bundle " + name;
                    return {};
                }
                needs.push_back(found->second);
            }
            // An entry that is a whole bundle is found at that bundle's file once it is downloaded.
            const std::string id = names.empty() ? entry.value("path", key) : "bundle:" + names.front();
            auto location = New<ResourceLocation>(key, id, entry.value("type", TypeOfPath(key)), std::move(needs));
            catalog->Add(location, entry.value("labels", std::vector<std::string>{}));
        }
    } catch (const nlohmann::json::exception& wrongType) {
        error = std::string("the catalogue has a field of the wrong type: ") + wrongType.what();
        return {};
    }
    return catalog;
}

}  // namespace Engine
