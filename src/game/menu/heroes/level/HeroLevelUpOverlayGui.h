/*
 * Declares a panel component that stands between the nanobot model and a set of record rows.
 * Outside code opens and closes it through the public methods and follows it through two events. A
 * tap on a row comes back through a callback of the same shape as UseOneNanobot. One opened flag
 * and one fade tween serve the whole panel, so opening and closing work on the same state.
 */
#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/menu/dialogs/InsufficientPlayerLevelDialog.h"
#include "game/model/nanobots/NanobotPlan.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ConfirmDialog;
class ConfirmLosingXPDialog;
class Hero;
class HeroUnlockManager;
class NanobotManager;
class NanobotRecordGui;
class NanobotsData;
class PlayerDetailManager;

/// The panel over the hero upgrade screen with the four nanobot kinds, where the player feeds single nanobots to
/// the shown hero. It fades in and out; a use that would waste more than half its experience asks first.
class HeroLevelUpOverlayGui : public Engine::Component {
public:
    // The strings are the registered names of the scene-side fields. The managers, dialogs and
    // sounds manager are not among them and come in through Construct instead.
    static void Describe(Engine::Type<HeroLevelUpOverlayGui>& type) {
        type.Name("Kelvo::HeroLevelUpOverlayGui")
            .Base<Engine::Component>()
            .Field("m_CanvasGroup", &HeroLevelUpOverlayGui::m_CanvasGroup)
            .Field("m_Title", &HeroLevelUpOverlayGui::m_Title)
            .Field("m_CloseButton", &HeroLevelUpOverlayGui::m_CloseButton)
            .Field("m_NanobotRecords", &HeroLevelUpOverlayGui::m_NanobotRecords)
            .Field("m_NanobotUseSound", &HeroLevelUpOverlayGui::m_NanobotUseSound);
    }
    static constexpr float kFade = 0.2f;

    // Two managers are required and the other six arguments are Optional. The last two also
    // default to empty, so a call may stop after losingXpDialog.
    void Construct(Engine::Ref<NanobotManager> nanobotManager, Engine::Ref<PlayerDetailManager> playerDetailManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                   Engine::Optional<Engine::Ref<ConfirmLosingXPDialog>> losingXpDialog,
                   Engine::Optional<Engine::Ref<InsufficientPlayerLevelDialog>> insufficientPlayerLevelDialog = {},
                   Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager = {});

    void Initialize(Engine::Ref<Hero> hero);
    void Show(Engine::Ref<Hero> hero);
    // Plan is nested in NanobotPlan, which a forward declaration cannot reach, so that header is
    // included in full.
    void Animate(const NanobotPlan::Plan& nanobotsToUse, float delay);
    void ShowAndAnimate(const NanobotPlan::Plan& nanobotsToUse, Engine::Ref<Hero> hero);
    void ClickClose();
    void InstantHide();

    // Answers from the flag alone; the canvas group's alpha and a running fade play no part in it.
    bool isOpened() const { return m_IsOpened; }
    /// Raised when the panel starts closing.
    Engine::Event<> CloseClicked;
    /// Raised after every use of nanobots that it made, once the model has changed.
    Engine::Event<> NanobotsUsed;

private:
    void OnDestroy() override;
    void OnDisable() override;
    void InitializeTitle();
    void InitializeRecords();
    void OnNanobotsChanged();
    // Fits NanobotRecordGui::UseNanobot, where true means used at once. A row reacts to true by
    // floating its own minus one, so a use that still waits for an answer has to return false.
    bool UseOneNanobot(Nanobot id);
    void ConfirmedUse(Nanobot id, bool lateAnimation);
    void StopFade();
    NanobotsData* data() const;

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Button> m_CloseButton;
    std::vector<Engine::Ref<NanobotRecordGui>> m_NanobotRecords;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_NanobotUseSound;

    Engine::Ref<NanobotManager> m_NanobotManager;
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<HeroUnlockManager> m_HeroUnlockManager;
    Engine::Ref<ConfirmLosingXPDialog> m_LosingXpDialog;
    Engine::Ref<InsufficientPlayerLevelDialog> m_InsufficientPlayerLevelDialog;
    Engine::Ref<Hero> m_Hero;
    Engine::Ref<NanobotsData> m_SubscribedData;
    bool m_ClickConnected = false;
    bool m_IsOpened = false;
    // Held by value, hence the full Tween include; a single member can track one fade at a time.
    Engine::Tween m_FadeTween;
};

}  // namespace Kelvo
