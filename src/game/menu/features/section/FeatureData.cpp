/*
 * Holds the behaviour shared by the carousel cards: the seen flag and the weight used for sorting.
 * The flag is kept in the manager's data under persistentSaveId, and sortingNumber goes through
 * the virtual wasSeen, so a kind with its own idea of seen is sorted by it.
 */
#include "game/menu/features/section/FeatureData.h"

#include "engine/core/Log.h"

#include "framework/config/ConfigurationsModule.h"
#include "game/menu/features/section/FeatureSectionData.h"
#include "game/menu/features/section/FeatureSectionManager.h"

namespace Kelvo {

FeatureData::FeatureData(Tarnwick::Core::ConfigurationsModule* configurations, FeatureSectionManager* manager,
                         Ids rowId)
    : m_Manager(manager), m_RowId(rowId) {
    if (configurations) m_Config = configurations->GetConfig<FeatureWidgetGuiConfig>("FeatureWidgetGuiConfig");
}

std::string FeatureData::ToString() const {
    return fmt::format("{}: wasSeen: {}, sortingNumber: {}\n", typeName(), wasSeen(), sortingNumber());
}

bool FeatureData::wasSeen() const { return storedSeen(); }

std::string FeatureData::persistentSaveId() const {
    // The row id indexes the name table directly, so it must be a valid entry.
    return std::string(FeatureWidgetGuiConfig::kIdNames[static_cast<size_t>(m_RowId)]);
}

void FeatureData::SetSeen() { StoreSeen(); }

int32_t FeatureData::sortingNumber() const {
    const auto row = m_Config ? m_Config->GetRow(m_RowId) : nullptr;
    // No configuration or no row gives 0.
    if (!row) return 0;
    return wasSeen() ? row->seenWeight() : row->initialWeight();
}

bool FeatureData::storedSeen() const {
    const auto& data = m_Manager->data();
    // Before the manager has created its data, a card counts as unseen.
    return data && data->HasSeen(persistentSaveId());
}

void FeatureData::StoreSeen() {
    if (const auto& data = m_Manager->data()) data->SaveSeen(persistentSaveId());
}

}  // namespace Kelvo
