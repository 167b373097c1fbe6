#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/RealTimeTweens.h"
#include "engine/ui/WidgetNames.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Tarnwick::Core {
class GUIMenu;
class LocalizationModule;
class GUIPooledGrid;
class GuiPool;
class ServerAction;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class CrateBigReward;
class CrateCamera;
class GameModesUnlockManager;
class CrateData;
class CrateOpenBonusGui;
class CrateOpenButton;
class CrateReward;
class CratesManager;
class DialogCache;
class FindCurrencyDialog;
class HeroEvolveManager;
class GuiTutorialUnlockHero;
class Hero;
class HeroUnlockManager;
class SettingsManager;
class TutorialManager;
class Wallet;
namespace Sales {
class Sale;
class SalesManager;
}  // namespace Sales

/// Plays the opening of a crate whose request has gone out: the 3D crate flies in over the dialog's background and
/// shakes until the server confirms it, bursts and sinks, and the rewards come in as big cards one after another
/// with the crate's bonus progress. The rewards are then claimed on the device, once; the player continues, buys
/// the same crate again at its buy-again price, or opens it again for an ad, which replays the opening here.
class CrateOpenDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<CrateOpenDialog>& type);
    void Construct(Engine::Ref<CrateCamera> crateCamera, Engine::Ref<DialogCache> dialogCache,
                   Engine::Ref<CratesManager> cratesManager, Engine::Ref<Wallet> wallet,
                   Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool = {},
                   Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager = {},
                   Engine::Optional<Engine::Ref<HeroEvolveManager>> heroEvolveManager = {},
                   Engine::Optional<Engine::Ref<SettingsManager>> settingsManager = {},
                   Engine::Optional<Engine::Ref<Sales::SalesManager>> salesManager = {},
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager = {},
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {},
                   Engine::Optional<Engine::Ref<GuiTutorialUnlockHero>> unlockHeroTutorial = {},
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager = {});

    static constexpr float kFrame = 1.f / 60.f;
    static constexpr int kStaggerFrames = 13;
    static constexpr int kCardsPerRow = 3;

    /// Shows the opening of the crate that the dialog cache names; its request has gone out already.
    void ShowDialog();
    /// The opening plays, from the show until the last card has come in.
    bool isAnimating() const { return m_IsAnimating; }
    /// The hero of the first card is being unlocked for the hero-unlock lesson; its dialog is on its way.
    bool unlockingHero() const { return m_UnlockingHero; }
    /// Claims the rewards the server sent on the device, once, as the end of the reveal does; a restart's watch
    /// reads the device as the reveal would leave it.
    void ClaimRewardsLocally();
    Engine::Ref<Engine::RectTransform> continueButtonRectTransform;

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void Show() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateButtons();
    Engine::Ref<Sales::Sale> CrateSale() const;
    void HideGuiForAnimation();
    void ShowCrate(float delay);
    void StartOpening();
    void TakeUpRequest();
    void OnCrateRequestFinished(const Engine::Ref<Tarnwick::Core::ServerAction>& action);
    void OnCrateOpening();
    void OnCrateOpened();
    void OnCrateMovingDown(float seconds);
    void FillRewards();
    Engine::Ref<Engine::GameObject> GetCard(int index);
    void FreeCard(const Engine::Ref<Engine::GameObject>& item);
    void Reveal();
    void FinishReveal();
    void OnBuyAgain();
    void OnWatch();
    void OnAdWatched();
    void OnContinue();
    void OnHeroChanged();
    void OnHeroUnlocked();
    void UnlockTutorialHero();
    Engine::Task<> UnlockHeroAsync(Engine::Ref<Hero> hero);
    std::vector<std::pair<int, Engine::Ref<CrateBigReward>>> LiveCards() const;

    Engine::Ref<Engine::GameObject> m_EventTokens;
    Engine::Ref<Engine::RawImage> m_RawImage;
    Engine::Ref<Engine::Image> m_GlowImage;
    Engine::Ref<Engine::UiParticles> m_CrateAroundParticles;
    Engine::Ref<Engine::UiParticles> m_LeftToRightParticles;
    Engine::Ref<Engine::UiParticles> m_ExplodeParticle1;
    Engine::Ref<Engine::UiParticles> m_ExplodeParticle2;
    Engine::Ref<Engine::Image> m_OpeningGlow;
    Engine::Ref<Engine::Image> m_CrateHexInner;
    Engine::Ref<Engine::Image> m_CrateHexOuter;
    Engine::Ref<Engine::CanvasGroup> m_TopCanvasGroup;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::CanvasGroup> m_MiddleCanvasGroup;
    Engine::Ref<CrateOpenBonusGui> m_CrateOpenBonusGui;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::CanvasGroup> m_BottomCanvasGroup;
    Engine::Ref<Engine::GameObject> m_BuyAgainPart;
    Engine::Ref<Engine::RectTransform> m_ButtonsRectTransform;
    Engine::Ref<Engine::Button> m_ContinueButton;
    Engine::Ref<Engine::RectTransform> m_BuyRectTransform;
    Engine::Ref<CrateOpenButton> m_BuyAgainCrateButton;
    Engine::Ref<Engine::Button> m_WatchButton;
    Engine::Ref<Engine::Text> m_WatchText;
    Engine::Ref<Engine::GameObject> m_WatchAdIcon;
    Engine::Ref<Engine::GameObject> m_InstantAdIcon;

    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<CrateCamera> m_CrateCamera;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<CratesManager> m_CratesManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<HeroUnlockManager> m_HeroUnlockManager;
    Engine::Ref<HeroEvolveManager> m_HeroEvolveManager;
    Engine::Ref<SettingsManager> m_SettingsManager;
    Engine::Ref<Sales::SalesManager> m_SalesManager;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<GuiTutorialUnlockHero> m_UnlockHeroTutorial;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;

    /// The request whose reply this opening waits for, and the rewards it brought.
    Engine::Ref<Tarnwick::Core::ServerAction> m_Request;
    std::optional<std::vector<Engine::Ref<CrateReward>>> m_CrateRewards;
    bool m_ClaimedRewardsLocally = true;
    Engine::Ref<CrateData> m_Crate;
    int32_t m_Row = 1;
    bool m_IsAnimating = false;
    bool m_UnlockingHero = false;
    Engine::RealTimeTweens m_TweenList;
};

}  // namespace Kelvo
