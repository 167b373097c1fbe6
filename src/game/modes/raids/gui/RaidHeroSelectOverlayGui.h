#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/menu/rewards/RewardDetails.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class GUIPooledGrid;
class GuiPool;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class Hero;
class HeroManager;
class HeroOnRaidDialog;
class HeroUnlockManager;
class MissionOverlayHeroGui;
class RaidManager;
class RaidSlot;

/// The raids screen's hero selection: the heroes a tapped slot allows, the free ones first, with the record that
/// empties the slot at their head. A free hero goes into the slot; one away on a raid or used today opens the
/// hero-on-raid dialog, where a used hero can be motivated.
class RaidHeroSelectOverlayGui : public Engine::Component {
public:
    using SelectHero = std::function<void(const Engine::Ref<Hero>& hero, const std::string& raidId, int32_t slotIndex)>;

    static void Describe(Engine::Type<RaidHeroSelectOverlayGui>& type);
    void Construct(Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<RaidManager>> raidManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {});

    void SetSelectHero(SelectHero selectHero) { m_SelectHero = std::move(selectHero); }
    void Show(Engine::Ref<RaidSlot> slot);
    void Hide();
    bool isShown() const;
    /// Lists the slot's heroes again, as after a motivation.
    void Initialize();
    const std::vector<Engine::Ref<Hero>>& heroes() const { return m_Heroes; }

private:
    void OnDisable() override;
    void OnDestroy() override;
    void SetTitle();
    void OnHeroStatusChanged() {
        if (isShown()) Initialize();
    }
    void OnCloseClicked() { Hide(); }
    void OnRecordClicked(const Engine::Ref<Hero>& hero) { OnSelectHeroClick(hero).Forget(); }
    Engine::Task<> OnSelectHeroClick(Engine::Ref<Hero> hero);
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Engine::Button> m_ShadeButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_Grid;
    Engine::Ref<Engine::GameObject> m_NoHeroes;

    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<RaidManager> m_RaidManager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<HeroUnlockManager> m_HeroUnlockManager;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroOnRaidDialog>> m_HeroOnRaidDialog;
    RewardDetails m_Details;

    Engine::Ref<RaidSlot> m_Slot;
    std::vector<Engine::Ref<Hero>> m_Heroes;
    std::vector<Engine::Ref<MissionOverlayHeroGui>> m_Records;
    SelectHero m_SelectHero;
    bool m_Connected = false;
};

}  // namespace Kelvo
