#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/data/DataAccessObject.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class PersistenceModule;
}

// Whether the mission dialogs still warn of a line-up below a mission's power: the two switches of their check
// boxes, kept on the device.
namespace Kelvo {

class RecommendedPowerDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<RecommendedPowerDataRaw>& type) {
        type.Name("Kelvo::RecommendedPowerDataRaw")
            .Field("doNotShowAgain", &RecommendedPowerDataRaw::doNotShowAgain)
            .Field("doNotShowNotEnoughPowerAgain", &RecommendedPowerDataRaw::doNotShowNotEnoughPowerAgain);
    }
    /// The warning of a line-up below the recommended power was switched off.
    bool doNotShowAgain = false;
    /// The warning of a line-up below the power a mission needs was switched off.
    bool doNotShowNotEnoughPowerAgain = false;
};

/// The two switches; every change is saved at once, even to the value it had.
class RecommendedPowerData : public Tarnwick::Core::DataAccessObject<RecommendedPowerData, RecommendedPowerDataRaw> {
public:
    static void Describe(Engine::Type<RecommendedPowerData>& type) { type.Name("Kelvo::RecommendedPowerData"); }
    void Construct(Engine::Ref<Tarnwick::Core::PersistenceModule> persistenceModule) {
        m_PersistenceModule = std::move(persistenceModule);
    }

    bool showLowPowerWarning() const { return !raw().doNotShowAgain; }
    void SetShowLowPowerWarning(bool show);
    bool showNotEnoughPowerWarning() const { return !raw().doNotShowNotEnoughPowerAgain; }
    void SetShowNotEnoughPowerWarning(bool show);

private:
    void SaveRecord();

    Engine::Ref<Tarnwick::Core::PersistenceModule> m_PersistenceModule;
};

/// Loads the switches at start-up; they take no part in the player data.
class RecommendedPowerManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<RecommendedPowerManager>& type) {
        type.Name("Kelvo::RecommendedPowerManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Engine::Container> diContainer,
                   Engine::Ref<Tarnwick::Core::PersistenceModule> persistenceModule);
    Engine::Task<> InitAsync() override;

    /// None before the start-up.
    const Engine::Ref<RecommendedPowerData>& data() const { return m_Data; }

private:
    Engine::Ref<Engine::Container> m_DiContainer;
    Engine::Ref<Tarnwick::Core::PersistenceModule> m_PersistenceModule;
    Engine::Ref<RecommendedPowerData> m_Data;
};

}  // namespace Kelvo
