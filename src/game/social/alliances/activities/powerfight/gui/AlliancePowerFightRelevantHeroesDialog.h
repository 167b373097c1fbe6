#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Disposable.h"
#include "game/social/alliances/gui/activities/AllianceActivityWindows.h"

namespace Engine {
class RectTransform;
}

namespace Kelvo {

class DialogCache;
class Hero;
class HeroFullDetailDialog;
class MissionHeroSelectHeroPackGui;
class PowerFightRelevantHeroGui;

namespace Alliances {
class AlliancePowerFightManager;
}  // namespace Alliances
namespace Offers {
class OffersManager;
}
class OffersGuiManager;

/// The heroes that count for this week's power fight, strongest first: those the player has or can unlock now,
/// then those still locked, below the pack of a theme hero while one is offered. A hero opens its full detail.
class AlliancePowerFightRelevantHeroesDialog : public AllianceActivityDialog {
public:
    struct Lists {
        std::vector<Engine::Ref<Hero>> owned;
        std::vector<Engine::Ref<Hero>> locked;
    };

    static void Describe(Engine::Type<AlliancePowerFightRelevantHeroesDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Offers::OffersManager>> offers,
                   Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager);

    /// The theme's heroes by whether the player has them (or can unlock them now), each list strongest first.
    static Lists Split(std::vector<Engine::Ref<Hero>> heroes);

protected:
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;

private:
    void Fill(Engine::RectTransform& grid, const std::vector<Engine::Ref<Hero>>& heroes);
    void ClearRecords();
    void ShowHeroPack();
    void OnLoadingChanged(bool loading);
    void OnSelectHeroClick(const Engine::Ref<Hero>& hero);

    Engine::Ref<Engine::GameObject> m_UnlockedPart;
    Engine::Ref<Engine::RectTransform> m_UnlockedGrid;
    Engine::Ref<Engine::GameObject> m_NoHeroesPart;
    Engine::Ref<Engine::GameObject> m_LockedPart;
    Engine::Ref<Engine::RectTransform> m_LockedGrid;
    /// The pack of a locked theme hero, while one is offered.
    Engine::Ref<MissionHeroSelectHeroPackGui> m_HeroPack;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Alliances::AlliancePowerFightManager> m_Manager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Offers::OffersManager> m_Offers;
    Engine::Ref<OffersGuiManager> m_OffersGuiManager;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroFullDetailDialog>> m_FullDetailDialog;
    std::vector<Engine::Ref<PowerFightRelevantHeroGui>> m_Records;
    Engine::Disposable m_LoadingSubscription;
    bool m_WasLoading = false;
};

}  // namespace Kelvo
