/*
 * Shows the stored loadout as a line of text and saves a fixed weapon and armour when the equip
 * button is clicked. Equip ends in Show, which loads the record again, so the label reports what
 * the storage returns.
 */
#include "apps/kelvo-drive/sample/SampleLoadout.h"

namespace Kelvo::Sample {

KELVO_REGISTER(SampleGear);
KELVO_REGISTER(SampleWeapon);
KELVO_REGISTER(SampleArmor);
KELVO_REGISTER(SampleLoadoutRecord);
KELVO_REGISTER(SampleLoadout);

void SampleLoadout::OnEnable() {
    if (m_Equip) m_Equip->onClick.Add(this, &SampleLoadout::Equip);
    Show();
}

void SampleLoadout::OnDisable() {
    if (m_Equip) m_Equip->onClick.RemoveAll(this);
}

void SampleLoadout::Equip() {
    auto weapon = Engine::New<SampleWeapon>();
    weapon->name = "Thornback Carbine";
    weapon->damage = 42;
    auto armor = Engine::New<SampleArmor>();
    armor->name = "Ashen Plate";
    armor->plates = 3;
    auto record = Engine::New<SampleLoadoutRecord>();
    record->gear = {weapon, armor};
    m_Persistence->Save(*record);
    Show();
}

void SampleLoadout::Show() {
    if (!m_Label || !m_Persistence) return;
    const Engine::Ref<SampleLoadoutRecord> record = m_Persistence->Load<SampleLoadoutRecord>();
    std::string text;
    // The last piece is joined with " and ", earlier ones with a comma. Equip's pair reads
    // "Thornback Carbine (42 damage) and Ashen Plate (3 plates)".
    for (size_t i = 0; i < record->gear.size(); ++i)
        text += (i == 0 ? "" : i + 1 == record->gear.size() ? " and " : ", ") + record->gear[i]->Summary();
    m_Label->SetText(text.empty() ? "Nothing equipped" : "Carried: " + text);
}

}  // namespace Kelvo::Sample
