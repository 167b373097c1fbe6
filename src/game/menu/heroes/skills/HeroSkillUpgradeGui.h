/*
 * Declares the passive-skill section of a hero screen: widgets listed in Describe, services passed
 * to Construct and the state of the last drawing. Construct comes first, then Initialize with a
 * hero, and BeforeHide when the section goes away. In between, Update keeps the countdown current,
 * while clicks and events drive the redraws through the private methods.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/DisposableBag.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/InsufficientHeroLevelDialog.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class UiParticles;
}  // namespace Engine
namespace Tarnwick::Core {
class EventAggregator;
class GUIMenu;
class GUIModule;
template <class T>
class GUIReference;
class LocalizationModule;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ConfirmDialog;
class DialogCache;
class Hero;
class HeroLeveledUpEvent;
class HeroSkillPointsManager;
class HeroUpgradeScreen;
class NotificationManager;
class NotificationsEnableDialog;
class PassiveSkill;
class SaleGui;
class SkillPointsPurchaseDialog;
class Wallet;

/// The hero's passive skill: name, level and description, the player's skill points with the time to the next,
/// and an upgrade for skill points and soft currency. A shortfall says what is missing and spends nothing.
class HeroSkillUpgradeGui : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroSkillUpgradeGui>& type);
    // The parameters from heroLevelDialog on default to empty, so a caller can leave them out;
    // what depends on them is then skipped or replaced by a plain notice.
    void Construct(Engine::Ref<Wallet> wallet, Engine::Ref<HeroSkillPointsManager> heroSkillPointsManager,
                   Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                   Engine::Optional<Engine::Ref<HeroUpgradeScreen>> heroUpgradeScreen,
                   Engine::Optional<Engine::Ref<FindCurrencyDialog>> findCurrencyDialog,
                   Engine::Optional<Engine::Ref<InsufficientHeroLevelDialog>> heroLevelDialog = {},
                   Engine::Optional<Engine::Ref<Sales::SalesManager>> salesManager = {},
                   Engine::Optional<Engine::Ref<SkillPointsPurchaseDialog>> skillPointsDialog = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule = {},
                   Engine::Optional<Engine::Ref<NotificationManager>> notificationManager = {},
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    // A null hero, or one without a passive skill, hides the whole object.
    void Initialize(const Engine::Ref<Hero>& hero);
    void BeforeHide();

    /// The soft price after the sale, taken up to the whole number charged.
    int32_t purchasePrice() const { return m_PurchasePrice; }
    // The lock state as last drawn, not asked from the hero anew.
    bool skillShownLocked() const { return m_IsPassiveSkillLocked; }

private:
    void Update() override { UpdateTime(false); }
    // Removes the handlers registered for this object, so the button and the points data do not
    // call into it after its end.
    void OnDestroy() override { BeforeHide(); }
    void InitializeLook();
    // Needs the flags InitializeLook sets, and stores the price and sale that a click will use.
    void InitializePrice(const PassiveSkill& skill);
    void FitDescription(bool maxLevel);
    void UpdateTime(bool forced);
    void OnSkillPointsChanged(int32_t);
    void OnUpgradeClicked();
    /// Shows the points' purchase dialog and, once, the offer to be told when the points are full.
    void ShowSkillPointsShortfall(int32_t price);
    /// Waits for the purchase dialog to open and close; points still short then meet the offer.
    Engine::Task<> SkillPointsReminder(int32_t price);
    void OnHeroLeveledUp(const Engine::Ref<HeroLeveledUpEvent>& event);
    void ResetAnimation();
    void AnimateUpgrade();
    void Notice(const char* title, const std::string& text);
    std::string Localize(const std::string& id) const;

    Engine::Ref<Engine::Text> m_SectionTitle;
    Engine::Ref<Engine::GameObject> m_Notification;
    Engine::Ref<Engine::Text> m_SkillName;
    Engine::Ref<Engine::Text> m_SkillLevel;
    Engine::Ref<Engine::Text> m_SkillDescription;
    Engine::Ref<Engine::GameObject> m_SkillPointsPart;
    Engine::Ref<Engine::Text> m_SkillPoints;
    Engine::Ref<Engine::Text> m_NextSkillPoint;
    // False makes the section purely informative: no price, no click handler and no points
    // display.
    bool m_HasButton = false;
    Engine::Ref<Engine::Button> m_UpgradeButton;
    Engine::Ref<Engine::Text> m_SkillPointPrice;
    Engine::Ref<Engine::Text> m_SoftPrice;
    Engine::Ref<SaleGui> m_SaleGui;
    Engine::Ref<Engine::GameObject> m_LockedPart;
    Engine::Ref<Engine::Text> m_LockedInformationText;
    Engine::Ref<Engine::Image> m_AnimationFlash;
    // Switched on and off as an object, while m_ParticleSystem is the effect that ResetAnimation
    // stops.
    Engine::Ref<Engine::GameObject> m_Particles;
    Engine::Ref<Engine::UiParticles> m_ParticleSystem;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_UpgradeSound;

    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<HeroSkillPointsManager> m_HeroSkillPointsManager;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<SkillPointsPurchaseDialog> m_SkillPointsDialog;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<FindCurrencyDialog> m_FindCurrencyDialog;
    Engine::Ref<InsufficientHeroLevelDialog> m_InsufficientHeroLevelDialog;
    Engine::Ref<HeroUpgradeScreen> m_HeroUpgradeScreen;
    Engine::Ref<Sales::SalesManager> m_SalesManager;
    Engine::Ref<NotificationManager> m_NotificationManager;
    Engine::Ref<DialogCache> m_DialogCache;
    // Turned into the dialog itself through Value() when the reminder needs it.
    Engine::Ref<Tarnwick::Core::GUIReference<NotificationsEnableDialog>> m_EnableNotificationsDialog;

    Engine::Ref<Hero> m_Hero;
    // Set once the click and points handlers are added, so that a second Initialize does not add
    // them again.
    bool m_ClickConnected = false;
    bool m_EventsConnected = false;
    // The number UpdateTime last compared, in the unit that applied then, so not always seconds.
    // The starting -1 differs from any countdown of zero or more.
    int32_t m_RemainingSeconds = -1;
    // Gates the countdown, the points text and the button.
    bool m_SkillPointsInfoActive = false;
    bool m_IsPassiveSkillLocked = false;
    // Null when no sale applies; the price is then not reduced and the upgrade gets no sale id.
    Engine::Ref<Sales::Sale> m_Sale;
    int32_t m_PurchasePrice = 0;
    // Tweens of the upgrade animation, kept so that ResetAnimation can kill them early.
    std::vector<Engine::Tween> m_TweenList;
    // Holds the level-up subscription until BeforeHide clears it.
    Engine::DisposableBag m_Disposables;
};

}  // namespace Kelvo
