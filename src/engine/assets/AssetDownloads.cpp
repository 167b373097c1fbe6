#include "engine/assets/AssetDownloads.h"

#include "engine/assets/Assets.h"
#include "engine/assets/BundleCache.h"

namespace Engine {

bool BundleDownload::isDone() const {
    // Done only once every finished bundle is in the cache, so that success means loadable.
    for (const Part& part : m_Parts)
        if (!part.committed) return false;
    return true;
}

float BundleDownload::fraction() const {
    if (m_Parts.empty()) return 1;
    double total = 0, done = 0;
    for (const Part& part : m_Parts) {
        // A bundle of unknown size weighs as one byte, so it still moves the bar.
        const double weight = std::max<int64_t>(1, part.bundle->size);
        total += weight;
        done += weight * part.operation->fraction();
    }
    return static_cast<float>(done / total);
}

int64_t BundleDownload::size() const {
    int64_t total = 0;
    for (const Part& part : m_Parts) total += part.bundle->size;
    return total;
}

void BundleDownload::Update() {
    for (Part& part : m_Parts) {
        if (part.committed || !part.operation->isDone()) continue;
        part.committed = true;
        if (!part.operation->succeeded()) {
            if (m_Error.empty()) m_Error = part.bundle->name + ": " + part.operation->error();
            continue;
        }
        if (!Assets::cache().Commit(part.bundle->name, part.bundle->hash) && m_Error.empty())
            m_Error = part.bundle->name + ": cannot be stored in the cache";
    }
}

}  // namespace Engine
