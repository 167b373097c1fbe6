#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/persistence/PersistenceModule.h"

namespace Kelvo::Sample {

/// A piece of gear that the armoury keeps; the loadout holds each piece by this base class.
class SampleGear : public Engine::Object {
public:
    static void Describe(Engine::Type<SampleGear>& type) { type.Name("SampleGear").Field("name", &SampleGear::name); }
    virtual std::string Summary() const { return name; }

    std::string name;
};

class SampleWeapon : public SampleGear {
public:
    static void Describe(Engine::Type<SampleWeapon>& type) {
        type.Name("SampleWeapon").Base<SampleGear>().Field("damage", &SampleWeapon::damage);
    }
    std::string Summary() const override { return name + " (" + std::to_string(damage) + " damage)"; }

    int damage = 0;
};

class SampleArmor : public SampleGear {
public:
    static void Describe(Engine::Type<SampleArmor>& type) {
        type.Name("SampleArmor").Base<SampleGear>().Field("plates", &SampleArmor::plates);
    }
    std::string Summary() const override { return name + " (" + std::to_string(plates) + " plates)"; }

    int plates = 0;
};

/// The stored record of what the squad carries.
class SampleLoadoutRecord : public Engine::Object {
public:
    static void Describe(Engine::Type<SampleLoadoutRecord>& type) {
        type.Name("SampleLoadoutRecord").Field("gear", &SampleLoadoutRecord::gear);
    }
    std::vector<Engine::Ref<SampleGear>> gear;
};

/// The armoury's loadout: shows what the stored record holds, and stores a fresh one when the player equips.
class SampleLoadout : public Engine::Component {
public:
    static void Describe(Engine::Type<SampleLoadout>& type) {
        type.Name("Kelvo::Sample::SampleLoadout")
            .Base<Engine::Component>()
            .Field("label", &SampleLoadout::m_Label)
            .Field("equip", &SampleLoadout::m_Equip);
    }
    void Construct(Engine::Ref<Tarnwick::Core::PersistenceModule> persistence) {
        m_Persistence = std::move(persistence);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Equip();
    void Show();

    Engine::Ref<Tarnwick::Core::PersistenceModule> m_Persistence;
    Engine::Ref<Engine::Text> m_Label;
    Engine::Ref<Engine::Button> m_Equip;
};

}  // namespace Kelvo::Sample
