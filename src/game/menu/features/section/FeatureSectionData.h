#pragma once
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"

namespace Tarnwick::Core {
class PersistenceModule;
}

namespace Kelvo {

/// The feature cards the player has seen, by their seen keys; kept on the device.
class FeatureSectionDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<FeatureSectionDataRaw>& type) {
        type.Name("Kelvo::FeatureSectionDataRaw").Field("seen", &FeatureSectionDataRaw::seen);
    }
    std::map<std::string, bool> seen;
};

/// The seen flags; setting one saves the record at once, and none is ever cleared.
class FeatureSectionData : public Tarnwick::Core::DataAccessObject<FeatureSectionData, FeatureSectionDataRaw> {
public:
    static void Describe(Engine::Type<FeatureSectionData>& type) { type.Name("Kelvo::FeatureSectionData"); }
    void Construct(Engine::Ref<Tarnwick::Core::PersistenceModule> persistenceModule) {
        m_PersistenceModule = std::move(persistenceModule);
    }

    bool HasSeen(const std::string& key) const;
    void SaveSeen(const std::string& key);

private:
    Engine::Ref<Tarnwick::Core::PersistenceModule> m_PersistenceModule;
};

}  // namespace Kelvo
