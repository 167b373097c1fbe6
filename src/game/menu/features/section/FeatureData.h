#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/model/tables/client/FeatureWidgetGuiConfig.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class FeatureSectionManager;

/// One card of the hub's feature carousel: its row of weights, whether the player has seen it, and the sorting
/// number that puts unseen cards first.
class FeatureData : public Engine::Object {
public:
    using Ids = FeatureWidgetGuiConfig::Ids;

    FeatureData(Tarnwick::Core::ConfigurationsModule* configurations, FeatureSectionManager* manager, Ids rowId);
    virtual ~FeatureData() = default;

    /// One log line, ending in a line break.
    virtual std::string ToString() const;
    virtual bool wasSeen() const;
    /// The key of the seen flag kept on the device.
    virtual std::string persistentSaveId() const;
    virtual void SetSeen();
    /// Higher comes first: the row's initial weight while unseen, its seen weight once seen.
    int32_t sortingNumber() const;
    Ids rowId() const { return m_RowId; }
    /// The record's class, as its log line names it.
    virtual std::string typeName() const = 0;

protected:
    FeatureSectionManager& manager() const { return *m_Manager; }
    bool storedSeen() const;
    void StoreSeen();

private:
    FeatureSectionManager* m_Manager;
    Engine::Ref<FeatureWidgetGuiConfig> m_Config;
    Ids m_RowId;
};

}  // namespace Kelvo
