// Reading catalogue files, the one place of the asset system that parses JSON.
#include "engine/assets/BundleCache.h"
#include "engine/assets/Catalog.h"
#include "engine/data/Json.h"

namespace Engine {

namespace {
// Joins a relative address to the folder of the catalogue: with the base "cdn/v2/catalog.json",
// "bundles/heroAres.bundle" becomes "cdn/v2/bundles/heroAres.bundle". The base is cut after its
// last slash; a base without one leaves the address as it is.
std::string ResolveAddress(const std::string& baseUrl, const std::string& address) {
    // A scheme or a variable ("{ClientVersion.addressablesRemoteUrl}/...") makes an address whole.
    if (address.find("://") != std::string::npos || address.starts_with('{')) return address;
    const size_t slash = baseUrl.rfind('/');
    return slash == std::string::npos ? address : baseUrl.substr(0, slash + 1) + address;
}

// A member's value, or the fallback when it is absent; a value of another kind throws `JsonError`.
std::string Text(const Json& entry, std::string_view key, std::string fallback) {
    const Json* found = entry.Find(key);
    return found ? found->AsString() : fallback;
}

// Swallows a syntax error, so the parser's own message is lost and Parse reports through its check
// of the document's kind.
Json ParseOrNull(std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return {};
    }
}

const std::vector<Json>& Items(const Json& entry, std::string_view key) {
    // The result is a reference, so an absent member needs an empty list that outlives the call.
    static const std::vector<Json> none;
    const Json* found = entry.Find(key);
    return found ? found->items() : none;
}

Ref<ResourceLocation> ReadBundle(const Json& entry, const std::string& baseUrl, std::string& error) {
    const std::string name = Text(entry, "name", "");
    const std::string hash = Text(entry, "hash", "");
    // Both become parts of a path in the cache, so they are checked before a location is made. An
    // empty hash is allowed, an empty name is not.
    if (!BundleCache::IsSafeName(name) || (!hash.empty() && !BundleCache::IsSafeName(hash))) {
        error = "a bundle has an unsafe name or hash: \"" + name + "\"";
        return {};
    }
    const std::string url = ResolveAddress(baseUrl, Text(entry, "url", name + ".bundle"));
    const Json* size = entry.Find("size");
    // A missing size becomes 0, so such a bundle adds nothing to a download size.
    auto data = New<BundleData>(name, url, size ? size->AsInt() : 0, hash);
    return New<ResourceLocation>(name, url, "bundle", std::vector<Ref<ResourceLocation>>{}, data);
}
}  // namespace

Ref<Catalog> Catalog::Parse(std::string_view text, const std::string& baseUrl, std::string& error) {
    const Json document = ParseOrNull(text);
    if (document.kind() != JsonKind::Object) {
        error = "the catalogue is not a JSON object";
        return {};
    }
    // Bundles are read before entries because entries refer to them by name. They stay in this map
    // and are not added to the catalogue under their own names; of two with the same name the
    // later wins.
    std::map<std::string, Ref<ResourceLocation>> bundles;
    try {
        auto catalog = New<Catalog>(Text(document, "name", baseUrl));
        for (const Json& entry : Items(document, "bundles")) {
            Ref<ResourceLocation> bundle = ReadBundle(entry, baseUrl, error);
            if (!bundle) return {};
            bundles[bundle->primaryKey] = bundle;
        }
        for (const Json& entry : Items(document, "entries")) {
            const std::string key = Text(entry, "key", "");
            if (key.empty()) {
                error = "an entry has no key";
                return {};
            }
            std::vector<Ref<ResourceLocation>> needs;
            std::vector<std::string> names;
            // The entry's own bundle goes first, since the front name decides the id below.
            if (const Json* bundle = entry.Find("bundle")) names.push_back(bundle->AsString());
            for (const Json& more : Items(entry, "dependencies")) names.push_back(more.AsString());
            for (const std::string& name : names) {
                auto found = bundles.find(name);
                if (found == bundles.end()) {
                    error = "entry " + key + " needs the unknown bundle " + name;
                    return {};
                }
                needs.push_back(found->second);
            }
            // An entry that is a whole bundle is found at that bundle's file once it is downloaded.
            const std::string id = names.empty() ? Text(entry, "path", key) : "bundle:" + names.front();
            // An entry in heroAres gets the id "bundle:heroAres" and its "path" is not read; an
            // entry without bundles uses its path or, failing that, its key.
            auto location = New<ResourceLocation>(key, id, Text(entry, "type", TypeOfPath(key)), std::move(needs));
            std::vector<std::string> labels;
            for (const Json& label : Items(entry, "labels")) labels.push_back(label.AsString());
            catalog->Add(location, labels);
        }
        return catalog;
    } catch (const JsonError& wrongType) {
        // One field of the wrong type drops the whole catalogue, including the entries already
        // added.
        error = std::string("the catalogue has a field of the wrong type: ") + wrongType.what();
        return {};
    }
}

}  // namespace Engine
