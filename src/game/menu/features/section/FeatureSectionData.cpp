/*
 * Looks up and sets the seen flags by key.
 */
#include "game/menu/features/section/FeatureSectionData.h"

#include "framework/core/persistence/PersistenceModule.h"

namespace Kelvo {

KELVO_REGISTER(FeatureSectionDataRaw);
KELVO_REGISTER(FeatureSectionData);

bool FeatureSectionData::HasSeen(const std::string& key) const {
    const auto found = raw().seen.find(key);
    // A missing key and a stored false both read as unseen, and the lookup adds no entry.
    return found != raw().seen.end() && found->second;
}

void FeatureSectionData::SaveSeen(const std::string& key) {
    rawData().seen[key] = true;
    if (m_PersistenceModule) m_PersistenceModule->Save(raw());
}

}  // namespace Kelvo
