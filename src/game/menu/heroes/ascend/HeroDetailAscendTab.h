/*
 * Holds the ascension tab together with its confirmation and explanation dialogs. The tab keeps
 * one ascension state, taken afresh in Initialize, and references through which it reaches the
 * other dialogs when a button is pressed. The confirm dialog does not know the tab: it is given a
 * callback, answers through it, and forgets it when disabled. Parts bound in Describe may be
 * unassigned, so the code tests them before use, while services arrive through Construct.
 */
#pragma once
#include <functional>
#include <vector>
#include "game/menu/tutorial/menu/MenuTutorialCatalystLab.h"

#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/heroes/detail/HeroDetailTab.h"
#include "game/model/items/ascension/AscensionGui.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AscensionManager;
class CatalystCardSimplified;
class CatalystLabDialog;
class FindCatalystCardDialog;
class ConfirmAscendDialog;
class HeroAscendDialog;
class HeroAscensionExplainedDialog;
class HeroDetailStatGUIRecord;
class TutorialManager;

/// Tab 1 of the hero detail dialog: the ascension stars, the catalysts toward the next ascension, what it adds,
/// and one action by the ascension's state. Ascending asks first, then celebrates while the model spends.
class HeroDetailAscendTab : public HeroDetailTab {
public:
    static void Describe(Engine::Type<HeroDetailAscendTab>& type);
    // The tutorial manager, menu and lab lesson may be empty. The ascension manager may not,
    // because the warning text reads the minimum tier from it untested.
    void Construct(Engine::Ref<AscensionManager> ascensionManager,
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<MenuTutorialCatalystLab>> catalystLabTutorial = {});

protected:
    void FirstInitialize() override;
    // Can run repeatedly, so what it fills must be set in both directions and not just switched
    // on.
    void Initialize() override;
    void OnDestroy() override;

private:
    void SetCards(bool max);
    void SetStars();
    bool CatalystLabLearnt() const;
    void SetStats(bool max);
    void SetActions();
    void OnInfo();
    void OnFind();
    void OnAscend();
    // Runs as the confirm dialog's callback, with true for a yes.
    void OnConfirmed(bool confirmed);
    void OnCatalystLab();

    Engine::Ref<Engine::GameObject> m_MaxCardPart;
    Engine::Ref<Engine::GameObject> m_UpgradeCardPart;
    Engine::Ref<CatalystCardSimplified> m_CatalystCardSimplified;
    // The index is the star's number from 0, and it pairs each image with the entry at the same
    // place in m_StarEffects.
    std::vector<Engine::Ref<Engine::Image>> m_Stars;
    std::vector<Engine::Ref<Engine::GameObject>> m_StarEffects;
    // Expected in the order power, damage, health.
    std::vector<Engine::Ref<HeroDetailStatGUIRecord>> m_Stats;
    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::GameObject> m_MaxButtonPart;
    Engine::Ref<Engine::GameObject> m_FindButtonPart;
    Engine::Ref<Engine::Button> m_FindButton;
    // Follows the hero's own notification flag, not the ascension state.
    Engine::Ref<Engine::GameObject> m_FindNotification;
    Engine::Ref<Engine::GameObject> m_AscendButtonPart;
    Engine::Ref<Engine::GameObject> m_AscendWarningPart;
    Engine::Ref<Engine::Text> m_AscendWarningText;
    Engine::Ref<Engine::Button> m_AscendButton;
    Engine::Ref<Engine::Image> m_AscendCurrencyIcon;
    Engine::Ref<Engine::Text> m_AscendPrice;
    Engine::Ref<Engine::Button> m_CatalystLabButton;

    Engine::Ref<AscensionManager> m_AscensionManager;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<MenuTutorialCatalystLab> m_CatalystLabTutorial;
    // These hold references, not dialogs: the dialog is asked for at each press and may be null.
    Engine::Ref<Tarnwick::Core::GUIReference<CatalystLabDialog>> m_CatalystLabDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCatalystCardDialog>> m_FindCatalystCardDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<ConfirmAscendDialog>> m_ConfirmAscendDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroAscendDialog>> m_HeroAscendDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroAscensionExplainedDialog>> m_ExplainedDialog;
    // A snapshot from the last Initialize that SetStars and SetActions read. It does not follow
    // later changes to cards or currency, so OnAscend checks those again. The starting value is
    // replaced before anything is drawn from it.
    AscensionGui::AscensionState m_State = AscensionGui::AscensionState::LockedByMinimumTier;
};

/// Asks before catalysts are spent on an ascension: the catalyst, how many the player holds of those it takes,
/// and the price. It answers its caller and leaves its hiding to it, except on close.
class ConfirmAscendDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<ConfirmAscendDialog>& type);
    void Construct(Engine::Ref<HeroManager> heroManager) { m_HeroManager = std::move(heroManager); }

    // After a yes, the caller is expected to take the dialog off the screen.
    void ShowDialog(std::function<void(bool)> clickAction);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAscend();
    void OnClose();

    Engine::Ref<CatalystCardSimplified> m_CatalystCardSimplified;
    Engine::Ref<Engine::Text> m_CardProgressText;
    Engine::Ref<Engine::Image> m_UpgradeArrow;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Button> m_AscendButton;
    Engine::Ref<Engine::Image> m_AscendCurrencyIcon;
    Engine::Ref<Engine::Text> m_AscendPrice;
    Engine::Ref<Engine::Button> m_CloseButton;
    // Its interactable flag also records that an answer was given: OnAscend does nothing while it
    // is off, and Initialize turns it on again.
    Engine::Ref<Engine::CanvasGroup> m_ButtonsCanvasGroup;

    Engine::Ref<HeroManager> m_HeroManager;
    // Held from ShowDialog until OnDisable.
    std::function<void(bool)> m_ClickAction;
    // Kept as a member so that OnDisable can stop the bounce that Initialize started.
    Engine::Tween m_ArrowTween;
};

/// A page that explains ascension, with a close button.
class HeroAscensionExplainedDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<HeroAscensionExplainedDialog>& type);

protected:
    void FirstInitialize() override;
    void OnDestroy() override;

private:
    void OnClose();

    Engine::Ref<Engine::Button> m_CloseButton;
};

}  // namespace Kelvo
