#pragma once
#include <vector>

#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/heroes/detail/HeroDetailTab.h"
#include "game/model/presets/HeroGui.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIDialog;
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

namespace Sales {
class Sale;
class SalesManager;
}  // namespace Sales

class AscensionManager;
class FindHeroCardDialog;
class HeroCardSimplified;
class HeroDetailStatGUIRecord;
class HeroEvolutionExplainedDialog;
class HeroEvolveDialog;
class RewardDialog;
class RewardManagerGui;
class SaleGui;

/// Tab 0 of the hero detail dialog: the tier stars, the cards toward the next tier, what the next tier adds, and
/// one action by the hero's state: find cards, evolve for soft currency, or at the top tier turn spare cards into
/// catalysts.
class HeroDetailEvolveTab : public HeroDetailTab {
public:
    static void Describe(Engine::Type<HeroDetailEvolveTab>& type);
    void Construct(Engine::Ref<AscensionManager> ascensionManager,
                   Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManagerGui,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Sales::SalesManager>> sales = {});

    /// What an evolve is charged, and shown: the cost times a sale's factor, rounded up as the server rounds it.
    static int EvolvePrice(int cost, float modifier);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;

private:
    void SetLayout(bool max);
    void SetActions(float modifier);
    void SetConversion();
    void SetStars();
    void SetStats();
    void OnInfo();
    void OnFind();
    void OnEvolve();
    void OnConvert();

    Engine::Ref<Engine::RectTransform> m_LeftRectTransform;
    Engine::Ref<Engine::RectTransform> m_CardRectTransform;
    Engine::Ref<Engine::RectTransform> m_StatsRectTransform;
    Engine::Ref<Engine::GameObject> m_EvolveTitle;
    Engine::Ref<Engine::GameObject> m_MaxStarsPart;
    Engine::Ref<HeroCardSimplified> m_HeroCardSimplified;
    std::vector<Engine::Ref<Engine::Image>> m_Stars;
    std::vector<Engine::Ref<HeroDetailStatGUIRecord>> m_Stats;
    Engine::Ref<Engine::Text> m_MaxHintText;
    Engine::Ref<Engine::GameObject> m_ConvertButtonPart;
    Engine::Ref<Engine::Button> m_ConvertButton;
    Engine::Ref<Engine::Image> m_CatalystIcon;
    Engine::Ref<Engine::Text> m_CatalystTier;
    Engine::Ref<Engine::Text> m_ConvertAmount;
    Engine::Ref<Engine::GameObject> m_FindButtonPart;
    Engine::Ref<Engine::Button> m_FindButton;
    Engine::Ref<Engine::GameObject> m_EvolveButtonPart;
    Engine::Ref<Engine::Button> m_EvolveButton;
    Engine::Ref<Engine::Image> m_EvolveCurrencyIcon;
    Engine::Ref<Engine::Text> m_EvolvePrice;
    Engine::Ref<SaleGui> m_SaleGui;
    Engine::Ref<Engine::Button> m_InfoButton;

    Engine::Ref<AscensionManager> m_AscensionManager;
    Engine::Ref<Sales::SalesManager> m_Sales;
    /// The running power-up sale the price was lowered by, or none.
    Engine::Ref<Sales::Sale> m_Sale;
    Engine::Ref<RewardManagerGui> m_RewardManagerGui;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroEvolveDialog>> m_HeroEvolveDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroEvolutionExplainedDialog>> m_ExplainedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<FindHeroCardDialog>> m_FindHeroCardDialog;
    HeroGui::HeroState m_State = HeroGui::HeroState::Locked;
};

/// Explains evolving with the cards of a few example heroes.
class HeroEvolutionExplainedDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<HeroEvolutionExplainedDialog>& type);
    void Construct(Engine::Ref<HeroManager> heroManager) { m_HeroManager = std::move(heroManager); }

protected:
    void FirstInitialize() override;
    void OnDestroy() override;

private:
    void OnClose();

    std::vector<std::string> m_HeroIds;
    std::vector<Engine::Ref<HeroCardSimplified>> m_HeroCards;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<HeroManager> m_HeroManager;
};

}  // namespace Kelvo
