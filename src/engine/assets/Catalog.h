#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ResourceLocation.h"

namespace Engine {

class ContentIndex;

/// A remote bundle: where to fetch it, its size and its content hash. It counts its bytes until the bundle
/// is in the cache.
class BundleData : public SizeData {
public:
    BundleData(std::string name, std::string url, int64_t size, std::string hash)
        : name(std::move(name)), url(std::move(url)), size(size), hash(std::move(hash)) {}
    int64_t ComputeSize(const ResourceLocation& location, bool resetSizes) override;

    std::string name;
    std::string url;
    int64_t size = 0;
    std::string hash;
};

/// Keys to the locations of resources. A key is a resource's own key or a label several resources share.
/// The built-in catalogue holds the content tree by path; further catalogues come from files by address:
///
///     {"bundles": [{"name": "heroAres", "url": "bundles/heroAres.bundle", "size": 2048, "hash": "a1b2"}],
///      "entries": [{"key": "heroes/ares.png", "type": "texture", "bundle": "heroAres", "labels": ["heroes"]}]}
///
/// Bundle addresses are relative to the catalogue's own address unless they carry a scheme.
class Catalog : public Object {
public:
    explicit Catalog(std::string name) : m_Name(std::move(name)) {}

    /// Every file of the content tree under its path, its type taken from the extension.
    static Ref<Catalog> FromContent(const ContentIndex& content);
    /// Parses a catalogue file; empty with `error` set when it is unreadable or names an unsafe bundle.
    static Ref<Catalog> Parse(std::string_view text, const std::string& baseUrl, std::string& error);
    /// The resource type of a path by its extension: "xml", "png", "wav", ...
    static std::string TypeOfPath(std::string_view path);

    void Add(const Ref<ResourceLocation>& location, const std::vector<std::string>& labels = {});
    /// The locations of a key, or null when it has none.
    const std::vector<Ref<ResourceLocation>>* Find(std::string_view key) const;
    std::vector<std::string> Keys() const;
    const std::string& name() const { return m_Name; }

private:
    std::string m_Name;
    std::map<std::string, std::vector<Ref<ResourceLocation>>, std::less<>> m_ByKey;
};

}  // namespace Engine
