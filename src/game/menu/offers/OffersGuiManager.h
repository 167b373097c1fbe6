#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/menu/tutorial/menu/MenuTutorialQuickWin.h"
#include "game/menu/tutorial/menu/MenuTutorialQuickWinHard.h"

namespace Tarnwick::Core {
class GUIDialog;
class GUIMenu;
class GUIModule;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BuyOfferAction;
class DialogCache;
class HeroManager;
class HeroUnlockManager;
class OfferDistrictPackDialog;
class OfferEventTokenPackDialog;
class OfferFactionMonthPackDialog;
class OfferFirstPurchasePackDialog;
class OfferStarterPackDialog;
class OfferUpgradedHeroDialog;
class OfferHeroPackDialog;
class OfferPackDialog;
class TutorialManager;
class FirstPurchaseBonusOfferClaimable;
namespace Offers {
class HeroOffer;
class Offer;
class OffersManager;
class StoreOffer;
}  // namespace Offers

/// Opens the dialog of an offer: a triggered one as soon as no other offer or purchase is on screen, its close
/// control shown after a delay; one the player opens, with its close control at once.
class OffersGuiManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<OffersGuiManager>& type) {
        type.Name("Kelvo::OffersGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Offers::OffersManager> offersManager, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Ref<DialogCache> dialogCache, Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager = {},
                   Engine::Optional<Engine::Ref<MenuTutorialQuickWin>> quickWinTutorial = {},
                   Engine::Optional<Engine::Ref<MenuTutorialQuickWinHard>> quickWinHardTutorial = {},
                   Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager = {});

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// Whether an offer fired since the game started: it has shown already, and the start-up shows no other.
    bool offerTriggeredThisRun() const { return m_TriggeredThisRun; }
    /// Hands the offer to its dialog through the dialog cache; the dialog is not shown.
    Engine::Ref<Tarnwick::Core::GUIDialog> PrepareDialog(Engine::Ref<Offers::Offer> offer,
                                                         bool showCloseButtonInstantForOffer);
    /// Shows an offer's dialog once no offer or purchase dialog is on screen.
    void ShowDialogFor(Engine::Ref<Offers::Offer> offer, bool fromTriggering);
    /// Shows a hero pack's dialog at once, its close control too: the pack's button was tapped.
    void ShowHeroPack(Engine::Ref<Offers::HeroOffer> offer);
    bool IsOfferDialog(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog) const;

    const Engine::Ref<Tarnwick::Core::GUIModule>& guiModule() const { return m_GuiModule; }
    const Engine::Ref<Tarnwick::Core::LocalizationModule>& localization() const { return m_Localization; }

    /// Offers may have changed: one fired, or one was bought.
    Engine::Event<> OffersChanged;

private:
    Engine::Ref<MenuTutorialQuickWin> m_QuickWinTutorial;
    Engine::Ref<MenuTutorialQuickWinHard> m_QuickWinHardTutorial;
    void OnOfferTriggered(Engine::Ref<Offers::StoreOffer> storeOffer);
    bool TutorialHoldsOffers() const;
    Engine::Task<> ShowDialog(Engine::Ref<Offers::Offer> offer, bool showCloseButtonInstantForOffer);
    bool IsOfferRelatedDialog(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog) const;
    bool AnyOfferRelatedDialog() const;
    Engine::Task<> OnBuyOfferAction(Engine::Ref<BuyOfferAction> action);
    /// After the first store purchase, the bonus it made claimable opens again once the purchase's result has
    /// gone, when the player has seen the bonus before.
    Engine::Task<> OnFirstPurchaseBonusOfferClaimable(Engine::Ref<FirstPurchaseBonusOfferClaimable> claimable);
    bool IsPurchaseResultShown(bool failedOnly) const;
    /// Keeps the hero of a bought hero offer that unlocks its hero.
    void RememberBoughtHero(const std::string& offerId);
    /// Unlocks the kept hero with its celebration, when its cards now allow.
    Engine::Task<> UnlockBoughtHero();

    Engine::Ref<Offers::OffersManager> m_OffersManager;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<HeroUnlockManager> m_HeroUnlockManager;
    std::string m_BoughtHeroId;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIReference<OfferPackDialog>> m_PackDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<OfferDistrictPackDialog>> m_DistrictPackDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<OfferEventTokenPackDialog>> m_EventTokenPackDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<OfferHeroPackDialog>> m_HeroPackDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<OfferFactionMonthPackDialog>> m_FactionMonthPackDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<OfferFirstPurchasePackDialog>> m_FirstPurchasePackDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<OfferStarterPackDialog>> m_StarterPackDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<OfferUpgradedHeroDialog>> m_UpgradedHeroDialog;
    bool m_TriggeredThisRun = false;
};

}  // namespace Kelvo
