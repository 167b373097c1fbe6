#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vectors.h"
#include "game/modes/campaign/heroselect/CampaignHeroSelectOverlayGUI.h"

namespace Kelvo {

class RaidHeroSlotGui;
class RaidSlot;

/// The raids screen's hero selection: the heroes a tapped slot allows, in sections (boosted by an event for raids,
/// ready, locked), with the record that empties the slot at their head and a copy of the slot in line with the one
/// tapped. A free hero goes into the slot; one away on a raid or used today opens the hero-on-raid dialog, where a
/// used hero can be motivated.
class RaidHeroSelectOverlayGui : public MissionHeroSelectOverlayGUI {
public:
    using SelectHero = std::function<void(const Engine::Ref<Hero>& hero, const std::string& raidId, int32_t slotIndex)>;

    static void Describe(Engine::Type<RaidHeroSelectOverlayGui>& type);
    void SetSelectHero(SelectHero selectHero);
    /// Opens for a slot, its copy standing above the list in line with the slot tapped.
    void Show(Engine::Ref<RaidSlot> slotData, Engine::Vector3 clickSlotPosition);
    /// Closes at once, as when the screen goes.
    void Hide() { InstantHide(); }
    /// The slot's title: the faction, element, class or hero it asks for.
    static std::string Title(const RaidSlot& slot, const Tarnwick::Core::LocalizationModule& localization);

protected:
    std::string TitleText(const Tarnwick::Core::LocalizationModule& localization) const override;
    bool ShowsUsedStatus() const override { return true; }
    bool CanTake(const Hero& hero) const override;
    void OnRefused(const Engine::Ref<Hero>& hero) override;

private:
    Engine::Ref<RaidHeroSlotGui> m_SelectingSlot;
    Engine::Ref<RaidSlot> m_SlotData;
};

}  // namespace Kelvo
