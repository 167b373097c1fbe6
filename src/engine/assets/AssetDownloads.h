#pragma once
#include <string>
#include <vector>

#include "engine/assets/Catalog.h"
#include "engine/assets/Downloader.h"

namespace Engine {

/// The download of the bundles behind some locations, as one operation: done when every bundle is, failed
/// when any failed (with the first failure's text), its fraction weighted by the bundles' sizes.
class BundleDownload : public Object {
public:
    struct Part {
        Ref<DownloadOperation> operation;
        Ref<BundleData> bundle;
        bool committed = false;
    };

    bool isDone() const;
    bool succeeded() const { return isDone() && m_Error.empty(); }
    float fraction() const;
    const std::string& error() const { return m_Error; }
    /// Bytes this download set out to fetch.
    int64_t size() const;

    void AddPart(Part part) { m_Parts.push_back(std::move(part)); }
    /// Moves finished bundles into the cache; the asset system calls it once a frame.
    void Update();

private:
    std::vector<Part> m_Parts;
    std::string m_Error;
};

/// Reading a further catalogue from an address; its keys join the look-ups once it succeeds.
class CatalogLoad : public Object {
public:
    bool isDone() const { return m_Done; }
    bool succeeded() const { return m_Done && m_Error.empty(); }
    const std::string& error() const { return m_Error; }
    Ref<Catalog> catalog() const { return m_Catalog; }

    void Finish(Ref<Catalog> catalog, std::string error) {
        m_Catalog = std::move(catalog);
        m_Error = std::move(error);
        m_Done = true;
    }

private:
    bool m_Done = false;
    std::string m_Error;
    Ref<Catalog> m_Catalog;
};

}  // namespace Engine
