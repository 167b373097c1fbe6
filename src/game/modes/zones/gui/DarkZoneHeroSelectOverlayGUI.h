#pragma once
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/modes/campaign/heroselect/CampaignHeroSelectOverlayGUI.h"
#include "game/modes/campaign/heroselect/RecordParts.h"
#include "game/modes/zones/gui/DarkZoneStaminaGui.h"

namespace Kelvo {

class DarkZoneManager;
class DarkZoneTiredDialog;

/// The hero selection of the zones' mission dialogs: the three-hero modes' overlay, where a hero also needs
/// dark-zone stamina to go. A tired hero leads to its motivation, and a motivated one can be chosen at once.
class DarkZoneHeroSelectOverlayGUI : public MissionHeroSelectOverlayGUI {
public:
    /// Height of a record's stamina row above the record's lower edge.
    static constexpr float kStaminaRowY = 50;

    static void Describe(Engine::Type<DarkZoneHeroSelectOverlayGUI>& type);
    void Construct(Engine::Ref<DarkZoneManager> darkZoneManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    /// Opens for a slot of the mission's team; the slot's class decides who is listed.
    void ShowForSlot(int slotIndex, WeaponType slotType, Engine::Ref<IMission> mission,
                     std::vector<Engine::Ref<Hero>> team, Engine::Ref<Offers::HeroOffer> heroOffer = {});
    /// A hero may go into a zone's mission: usable, and rested or never tiring.
    static bool HasStamina(const Hero& hero);

protected:
    bool CanTake(const Hero& hero) const override;
    void OnRefused(const Engine::Ref<Hero>& hero) override;
    /// Each record carries the hero's stamina row, rented with the record and given back with it.
    void OnRecordShown(MissionOverlayHeroGui& record, const Engine::Ref<Hero>& hero) override;
    void OnRecordHidden(MissionOverlayHeroGui& record) override;

private:
    void OnDestroy() override;
    void OnHeroStatusChanged() { Refresh(); }

    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneTiredDialog>> m_TiredDialog;
    bool m_StatusConnected = false;
    RecordParts<DarkZoneStaminaGui> m_RecordStamina;
};

}  // namespace Kelvo
