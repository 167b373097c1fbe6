/*
 * Shows a hero's level and experience and runs the button that trains the hero with nanobots.
 * Initialize writes the resting look for a hero, and MakePlan works out which nanobots a press
 * would use; the button's look, a click and a held finger all depend on that plan, so it is made
 * anew before the look is refreshed. Presses go to the overlay, while changes to the hero arrive
 * through the roster's HeroExperienceChanged event, which animates the bars, the counter and the
 * level.
 */
#include "game/menu/heroes/level/HeroLevelAndExperienceGui.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/InsufficientNanobotsDialog.h"
#include "game/menu/heroes/level/ConfirmLosingXPDialog.h"
#include "game/menu/heroes/level/HeroLevelUpOverlayGui.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/data/core/NanobotsData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/progression/HeroesData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroLevelAndExperienceGui);

namespace {
using Format = Tarnwick::Core::NumberFormatting;

// The list is emptied before the first kill, so anything that adds to it meanwhile cannot disturb
// the loop.
void KillAll(std::vector<Engine::Tween>& tweens) {
    for (auto& tween : std::exchange(tweens, {}))
        if (tween.IsActive()) tween.Kill();
}

void SetScale(const Engine::Ref<Engine::Text>& text, float scale) {
    if (text) text->transform().SetLocalScale({scale, scale, 1});
}
}  // namespace

void HeroLevelAndExperienceGui::Construct(
    Engine::Ref<NanobotManager> nanobotManager, Engine::Ref<HeroManager> heroManager,
    Engine::Ref<PlayerDetailManager> playerDetailManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
    Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
    Engine::Optional<Engine::Ref<ConfirmLosingXPDialog>> losingXpDialog,
    Engine::Optional<Engine::Ref<InsufficientNanobotsDialog>> insufficientNanobotsDialog,
    Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager) {
    m_TutorialManager = std::move(tutorialManager.value);
    m_LosingXpDialog = std::move(losingXpDialog.value);
    m_InsufficientNanobotsDialog = std::move(insufficientNanobotsDialog.value);
    m_NanobotManager = std::move(nanobotManager);
    m_HeroManager = std::move(heroManager);
    m_PlayerDetailManager = std::move(playerDetailManager);
    m_GuiModule = std::move(guiModule.value);
    m_Localization = std::move(localization.value);
    m_SoundsManager = std::move(soundsManager.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
}

// The player's own record comes first, then the level the hero knows of, and 1 when there is
// neither.
int32_t HeroLevelAndExperienceGui::playerLevel() const {
    if (m_PlayerDetailManager && m_PlayerDetailManager->data()) return m_PlayerDetailManager->data()->levelNumber();
    return m_Hero ? m_Hero->currentPlayerLevel() : 1;
}

// May be called repeatedly: unchanged data returns at once, so the handler is not added twice.
// With new data the old roster is let go first, and if the manager has no data nothing stays
// subscribed.
void HeroLevelAndExperienceGui::SubscribeToData() {
    // Each player-data load makes the roster's records anew: follow the current ones.
    if (!m_HeroManager || m_SubscribedData == m_HeroManager->data()) return;
    if (m_SubscribedData) m_SubscribedData->HeroExperienceChanged.RemoveAll(this);
    m_SubscribedData = m_HeroManager->data();
    if (m_SubscribedData)
        m_SubscribedData->HeroExperienceChanged.Add(this, &HeroLevelAndExperienceGui::OnHeroExperienceChanged);
}

void HeroLevelAndExperienceGui::FirstInitialize() {
    SubscribeToData();
    // Without m_HasButton the component only displays; neither the button nor the overlay is
    // connected.
    if (m_HasButton) {
        if (m_LevelUpButton) m_LevelUpButton->onClick.Add(this, &HeroLevelAndExperienceGui::OnLevelUpClicked);
        if (m_HeroLevelUpOverlayGui) {
            m_HeroLevelUpOverlayGui->CloseClicked.Add(this, &HeroLevelAndExperienceGui::OnCloseClicked);
            m_HeroLevelUpOverlayGui->NanobotsUsed.Add(this, &HeroLevelAndExperienceGui::OnNanobotsUsed);
        }
    }
    HideAnimations();
    HideAnimationsForLevelUp();
}

void HeroLevelAndExperienceGui::OnDestroy() {
    if (m_SubscribedData) m_SubscribedData->HeroExperienceChanged.RemoveAll(this);
    if (m_LevelUpButton) m_LevelUpButton->onClick.RemoveAll(this);
    if (m_HeroLevelUpOverlayGui) {
        m_HeroLevelUpOverlayGui->CloseClicked.RemoveAll(this);
        m_HeroLevelUpOverlayGui->NanobotsUsed.RemoveAll(this);
    }
}

// The first number is written, the second only picks the colours. For a hero rising from 9 to 10
// with a maximum of 10, AnimateLevel writes 10 at once, but the maximum's colours come when the
// running count rounds to 10.
void HeroLevelAndExperienceGui::WriteLevel(int32_t level, int32_t colourLevel) {
    const bool max = m_Hero && colourLevel >= m_Hero->maxLevel();
    // Without a hero the level stands in for its own maximum, so 5 reads as 5/5.
    const std::string maxLevel = Format::Format(m_Hero ? m_Hero->maxLevel() : level);
    if (m_HeroLevelProgress)
        m_HeroLevelProgress->SetText(
            m_Localization
                ? m_Localization->LocalizeFormat(
                      "ID_HeroLevelXY", {Format::Format(level), maxLevel,
                                         max ? KelvoColors::yellowMaxLevelString() : KelvoColors::whiteString(),
                                         max ? KelvoColors::whiteString() : KelvoColors::whiteAlpha136String()})
                : Format::Format(level) + "/" + maxLevel);
    if (m_HeroLevel) m_HeroLevel->SetText(Format::Format(level));
}

void HeroLevelAndExperienceGui::WriteExperience(int32_t value) {
    if (!m_ExperienceProgress) return;
    // The bar counts as full one point early: with m_MaxXp at 100, 99 already gives the message.
    // It appears only if the hero has also caught up with the player's level; a hero below it
    // keeps showing the numbers.
    if (value + 1 >= m_MaxXp && m_HeroLevelValue >= playerLevel()) {
        m_ExperienceProgress->SetText(m_Localization ? m_Localization->Localize("ID_HeroLevelMaxReached") : "");
        return;
    }
    m_ExperienceProgress->SetText(
        m_Localization ? m_Localization->LocalizeFormat("ID_XYXP", {std::to_string(value), std::to_string(m_MaxXp)})
                       : std::to_string(value) + "/" + std::to_string(m_MaxXp));
}

void HeroLevelAndExperienceGui::ShowMaxLevel() {
    if (m_ExperienceBackground) m_ExperienceBackground->SetSprite("kelvo-menu-survivor-detail-level-max");
    if (m_ExperienceProgress)
        m_ExperienceProgress->SetText(m_Localization ? m_Localization->Localize("ID_MaxedOut") : "");
    // Both bars are filled whatever the hero's experience, as there is no further level to measure
    // it against.
    for (const auto& bar : {m_ExperienceProgressBarWhite, m_ExperienceProgressBar})
        if (bar) bar->SetFillAmount(1);
}

void HeroLevelAndExperienceGui::Initialize(const Engine::Ref<Hero>& hero) {
    // Another hero, or none, cuts the running animations short; the same hero again lets them play
    // on.
    if (!m_Hero || !hero || m_Hero->heroId() != hero->heroId()) {
        HideAnimations();
        HideAnimationsForLevelUp();
    }
    SubscribeToData();
    m_Hero = hero;
    // A held finger repeats the level-up only for a player past every lesson.
    m_IsInTutorial = m_TutorialManager && !m_TutorialManager->allTutorialsComplete();
    // Comes before the return below, so that losing the hero also empties the plan, and before
    // UpdateButtonLook, which reads it.
    MakePlan();
    if (!hero) return;
    const bool locked = hero->isLockedHero();
    if (m_HeroExperiencePart) m_HeroExperiencePart->SetActive(!locked);
    // A locked hero's numbers are not written, since the part that shows them has just been
    // switched off.
    if (!locked) {
        m_CurrentXp = hero->experience();
        m_MaxXp = hero->currentLevelMaxXP();
        m_HeroLevelValue = hero->level();
        WriteLevel(m_HeroLevelValue, m_HeroLevelValue);
        if (hero->isMaxLevel()) {
            ShowMaxLevel();
        } else {
            if (m_ExperienceBackground) m_ExperienceBackground->SetSprite("kelvo-menu-survivor-detail-level");
            for (const auto& bar : {m_ExperienceProgressBarWhite, m_ExperienceProgressBar})
                if (bar) bar->SetFillAmount(hero->currentXPProgress());
            WriteExperience(m_CurrentXp);
        }
        UpdateButtonLook();
    }
    // An overlay that is already open has to follow the change of hero.
    if (m_HasButton && m_HeroLevelUpOverlayGui && m_HeroLevelUpOverlayGui->isOpened())
        m_HeroLevelUpOverlayGui->Initialize(hero);
}

// The plan is emptied first, so a missing or locked hero, or missing nanobot data, leaves no plan
// and no warning about waste.
void HeroLevelAndExperienceGui::MakePlan() {
    m_LevelUpHeroNanobots.clear();
    m_WillEnoughXpBeWasted = false;
    const auto& data = m_NanobotManager ? m_NanobotManager->data() : Engine::Ref<NanobotsData>();
    if (!m_Hero || m_Hero->isLockedHero() || !data) return;
    m_LevelUpHeroNanobots = data->GetListOfNanobotsToLevelHero(*m_Hero, true);
    // The second query runs only if the first finds nothing. If it comes back empty too, the
    // button offers training instead of a level-up.
    if (m_LevelUpHeroNanobots.empty()) m_LevelUpHeroNanobots = data->GetListOfNanobotsToLevelHero(*m_Hero, false);
    // Kept together with the plan it was worked out from, so a press can decide at once whether to
    // ask.
    m_WillEnoughXpBeWasted = NanobotsData::WillAnyNanobotBeWasted(m_LevelUpHeroNanobots, *m_Hero);
}

// The same two conditions as in PressLevelUp, so the caption promises a level-up exactly when a
// press would go for one. Change both together.
bool HeroLevelAndExperienceGui::levelUpLook() const {
    return m_Hero && !m_Hero->isMaxPlayerLevel() && !m_LevelUpHeroNanobots.empty();
}

void HeroLevelAndExperienceGui::StopGlow() {
    if (m_TweenGlowAlpha.IsActive()) m_TweenGlowAlpha.Kill();
    // An empty tween is not active, which lets UpdateButtonLook start a new pulse later.
    m_TweenGlowAlpha = {};
    if (m_LevelUpButtonGlow) m_LevelUpButtonGlow->transform().SetLocalScale({1, 1, 1});
}

void HeroLevelAndExperienceGui::UpdateButtonLook() {
    if (!m_HasButton) return;
    const bool levelUp = levelUpLook();
    const bool opened = m_HeroLevelUpOverlayGui && m_HeroLevelUpOverlayGui->isOpened();
    // A possible level-up wins over the overlay's state: with a plan at hand the button says level
    // up even while the overlay is open. Close and train are told apart only without one.
    const char* caption = levelUp ? "ID_ButtonLevelUp" : opened ? "ID_ButtonClose" : "ID_ButtonTrain";
    if (m_LevelUpButtonText) m_LevelUpButtonText->SetText(m_Localization ? m_Localization->Localize(caption) : caption);
    if (m_LevelUpButtonBackground)
        m_LevelUpButtonBackground->SetSprite(levelUp ? "kelvo-menu-survivor-detail-train-button"
                                                     : "kelvo-menu-survivor-detail-train-button-blue");
    if (m_LevelUpButtonGlow) {
        // Green needs both a plan and a closed overlay; otherwise the glow is blue.
        const Engine::Color glow =
            levelUp && !opened ? KelvoColors::greenLevelUpGlow() : KelvoColors::blueLevelUpGlow();
        m_LevelUpButtonGlow->SetColor(glow.WithAlpha(0.5f));
    }
    if (!levelUp) return StopGlow();
    // A pulse already running is left to go on, so repeated refreshes neither restart it nor start
    // a second one.
    if (m_TweenGlowAlpha.IsActive() || !m_LevelUpButtonGlow) return;
    auto glow = m_LevelUpButtonGlow;
    // The tween sets out from the current alpha, so this makes the glow swing between 1 and 0.25.
    glow->SetAlpha(1);
    m_TweenGlowAlpha = Engine::Tween::To(
                           this, [glow] { return glow->alpha(); }, [glow](float a) { glow->SetAlpha(a); }, 0.25f, 0.8f)
                           .SetLoops(-1, Engine::LoopType::Yoyo);
}

// The flag is cleared as it is read, so a hold swallows one click and the next one counts.
void HeroLevelAndExperienceGui::OnLevelUpClicked() {
    // A held finger has pressed already; its release is the same press.
    if (std::exchange(m_PressedByHolding, false)) return;
    PressLevelUp();
}

// Shared by clicks and held fingers. With no plan, or with the hero at the player's level, the
// press opens or closes the overlay; otherwise it feeds the plan, asking first if too much
// experience would be lost.
void HeroLevelAndExperienceGui::PressLevelUp() {
    if (!m_Hero) return;
    const auto& data = m_NanobotManager ? m_NanobotManager->data() : Engine::Ref<NanobotsData>();
    if (m_LevelUpHeroNanobots.empty() || m_Hero->isMaxPlayerLevel()) {
        if (m_HeroLevelUpOverlayGui && m_HeroLevelUpOverlayGui->isOpened()) {
            m_HeroLevelUpOverlayGui->ClickClose();
        } else {
            // Having no nanobots at all brings up the extra dialog, but the overlay is opened just
            // the same.
            if ((!data || !data->hasAnyNanobots()) && m_InsufficientNanobotsDialog)
                m_InsufficientNanobotsDialog->Open();
            if (m_HeroLevelUpOverlayGui) m_HeroLevelUpOverlayGui->Show(m_Hero);
        }
        // The overlay has just opened or closed, which changes the caption between close and
        // train.
        UpdateButtonLook();
        return;
    }
    // Without the dialog the question is left out and the level-up goes ahead.
    if (!m_WillEnoughXpBeWasted || !m_LosingXpDialog) return LevelUpWithPlan();
    m_LosingXpDialog->ShowDialog(NanobotsData::GetNanobotsWaste(m_LevelUpHeroNanobots, *m_Hero), [this](bool yes) {
        if (yes) return LevelUpWithPlan();
        // A no still opens a closed overlay, but the plan is not fed.
        if (m_HeroLevelUpOverlayGui && !m_HeroLevelUpOverlayGui->isOpened()) m_HeroLevelUpOverlayGui->Show(m_Hero);
    });
}

void HeroLevelAndExperienceGui::LevelUpWithPlan() {
    if (!m_HeroLevelUpOverlayGui || !m_Hero) return;
    // An overlay that has to open first gets 0.175 seconds before the feeding starts; an open one
    // begins at once.
    float delay = 0;
    if (!m_HeroLevelUpOverlayGui->isOpened()) {
        m_HeroLevelUpOverlayGui->Show(m_Hero);
        delay = 0.175f;
    }
    // The use replaces the plan while it is walked: hand over a copy.
    const NanobotPlan::Plan plan = m_LevelUpHeroNanobots;
    m_HeroLevelUpOverlayGui->Animate(plan, delay);
}

void HeroLevelAndExperienceGui::OnNanobotsUsed() {
    // Single nanobots change the need and the stock as much as a level-up does.
    MakePlan();
    UpdateButtonLook();
}

// Keeps a held finger from pressing the button through a dialog or overlay; without a GUI module
// nothing counts as lying above.
bool HeroLevelAndExperienceGui::anyWindowAbove() const {
    return m_GuiModule && (!m_GuiModule->visibleDialogs.empty() || m_GuiModule->shownOverlaysCount() > 0);
}

// Repeats the level-up while a finger stays on the button. The button's enabled flag is the clock:
// a press disables it, the delayed call enables it after m_MillisecondsWait, and a finger still
// there presses again. A wait of 500 would give about two presses a second.
void HeroLevelAndExperienceGui::Update() {
    const bool touched = Engine::InputSystem::touchCount() > 0;
    // A new finger makes a new press: whatever the last one did by holding is over.
    if (touched && Engine::InputSystem::GetTouch(0).phase == Engine::TouchPhase::Began) m_PressedByHolding = false;
    // These conditions stop only the repeating; a normal click still arrives through
    // OnLevelUpClicked. The empty plan is among them because a held finger would otherwise open
    // and close the overlay in turn.
    if (m_IsInTutorial || m_LevelUpHeroNanobots.empty() || !m_HasButton || !m_Hero || m_Hero->isMaxPlayerLevel() ||
        anyWindowAbove() || !touched || !m_LevelUpButton || !m_LevelUpButtonRectTransform)
        return;
    const Engine::Touch& touch = Engine::InputSystem::GetTouch(0);
    const bool inside = m_LevelUpButtonRectTransform->ContainsScreenPoint(touch.position);
    const bool held = touch.phase == Engine::TouchPhase::Moved || touch.phase == Engine::TouchPhase::Stationary;
    if (held && m_LevelUpButton->enabled() && inside) {
        // Set before the press, so that the click from lifting the finger is dropped.
        m_PressedByHolding = true;
        PressLevelUp();
        m_LevelUpButton->SetEnabled(false);
        auto button = m_LevelUpButton;
        m_Unlock = Engine::Tween::DelayedCall(
            static_cast<float>(m_MillisecondsWait) / 1000.f, [button] { button->SetEnabled(true); }, this);
    } else if (touch.phase == Engine::TouchPhase::Ended && !m_LevelUpButton->enabled() && inside) {
        // Lifting the finger inside the button ends the wait early: the timer is killed, and the
        // button takes the next press without delay.
        if (m_Unlock.IsActive()) m_Unlock.Kill();
        m_LevelUpButton->SetEnabled(true);
    }
}

// The white bar moves at once for 0.5 seconds and the main bar follows 0.5 seconds later, so both
// finish with the 1 second counter. The counter is returned for the caller to chain on; at the
// maximum level there is none and the returned tween is inactive.
Engine::Tween HeroLevelAndExperienceGui::AnimateExperience(int32_t experience, float progress) {
    if (m_Hero && m_Hero->isMaxLevel()) {
        // The counters of the nanobots fed before the last level would go on writing a level's experience
        // over the maximum-level look.
        KillAll(m_ExperienceTweens);
        m_CurrentXp = experience;
        ShowMaxLevel();
        return {};
    }
    // Finished tweens are dropped here, so a long run of feedings does not make the list grow.
    std::erase_if(m_ExperienceTweens, [](const Engine::Tween& tween) { return !tween.IsActive(); });
    for (const auto& [bar, delay] :
         {std::pair{m_ExperienceProgressBarWhite, 0.f}, std::pair{m_ExperienceProgressBar, 0.5f}}) {
        if (!bar) continue;
        auto image = bar;
        m_TweenList.push_back(Engine::Tween::To(
                                  this, [image] { return image->fillAmount(); },
                                  [image](float v) { image->SetFillAmount(v); }, progress, 0.5f)
                                  .SetDelay(delay));
        // Kept in both lists: HideAnimations stops everything through m_TweenList, while reaching
        // the maximum level stops only these and lets the level animation run.
        m_ExperienceTweens.push_back(m_TweenList.back());
    }
    // The count runs on a float of its own, because m_CurrentXp holds whole points and would lose
    // the fractions between steps. Both functions share it, and it lives as long as they do.
    auto value = std::make_shared<float>(static_cast<float>(m_CurrentXp));
    Engine::Tween counter = Engine::Tween::To(
        this, [value] { return *value; },
        [this, value](float v) {
            *value = v;
            // Adding a half rounds to the nearest point: 41.6 is shown as 42.
            m_CurrentXp = static_cast<int32_t>(v + 0.5f);
            WriteExperience(m_CurrentXp);
        },
        static_cast<float>(experience), 1.f);
    m_TweenList.push_back(counter);
    m_ExperienceTweens.push_back(counter);
    return counter;
}

// Starts the new level from nothing: the counter goes to 0, m_MaxXp becomes the new level's need
// and the bars are emptied, or filled at the maximum level. The callback runs when the flash has
// finished growing, or at once if there is no flash, so the remaining experience is counted up in
// either case.
void HeroLevelAndExperienceGui::AnimateLevel(std::function<void()> whenGrown) {
    m_CurrentXp = 0;
    m_MaxXp = m_Hero->currentLevelMaxXP();
    const bool max = m_Hero->isMaxLevel();
    for (const auto& bar : {m_ExperienceProgressBarWhite, m_ExperienceProgressBar})
        if (bar) bar->SetFillAmount(max ? 1.f : 0.f);
    SetScale(m_HeroLevel, 1);
    SetScale(m_HeroLevelProgress, 1);
    if (m_AnimateHeroLevelBackground) {
        m_AnimateHeroLevelBackground->SetAlpha(1);
        m_AnimateHeroLevelBackground->transform().SetLocalScale({1, 1, 1});
    }
    // Taken before the tween runs, since its first step already sets m_HeroLevelValue to the
    // target.
    auto level = std::make_shared<float>(static_cast<float>(m_HeroLevelValue));
    const int32_t target = m_Hero->level();
    m_TweenList.push_back(Engine::Tween::To(
                              this, [level] { return *level; },
                              [this, level, target](float v) {
                                  // The texts show the reached level at once; only their colours follow the count.
                                  *level = v;
                                  m_HeroLevelValue = target;
                                  WriteLevel(target, static_cast<int32_t>(v + 0.5f));
                              },
                              static_cast<float>(target), 0.6f)
                              .OnComplete([this, target] {
                                  // Written once more at the end, so the colours settle on the
                                  // reached level whatever the last step rounded to.
                                  m_HeroLevelValue = target;
                                  WriteLevel(target, target);
                              }));
    if (m_Particles) m_Particles->SetActive(true);
    for (const auto& text : {m_HeroLevel, m_HeroLevelProgress}) {
        if (!text) continue;
        // Two loops there and back bring the text up to 1.2 and home to its normal size.
        m_TweenList.push_back(Engine::Tween::To(
                                  this, [text] { return text->transform().localScale(); },
                                  [text](Engine::Vector3 s) { text->transform().SetLocalScale(s); },
                                  Engine::Vector3(1.2f, 1.2f, 1), 0.3f)
                                  .SetLoops(2, Engine::LoopType::Yoyo));
    }
    if (!m_AnimateHeroLevelBackground) {
        if (whenGrown) whenGrown();
        return;
    }
    auto flash = m_AnimateHeroLevelBackground;
    m_TweenList.push_back(Engine::Tween::To(
        this, [flash] { return flash->alpha(); }, [flash](float a) { flash->SetAlpha(a); }, 0.f, 0.3f));
    m_TweenList.push_back(Engine::Tween::To(
                              this, [flash] { return flash->transform().localScale(); },
                              [flash](Engine::Vector3 s) { flash->transform().SetLocalScale(s); },
                              Engine::Vector3(2, 2, 1), 0.3f)
                              .OnComplete(std::move(whenGrown)));
}

void HeroLevelAndExperienceGui::OnHeroExperienceChanged(bool isLevelUp) {
    // A hidden component ignores the event; Initialize writes the current values when it is filled
    // again.
    if (!gameObject().activeInHierarchy() || !m_Hero) return;
    if (!isLevelUp) {
        AnimateExperience(m_Hero->experience(), m_Hero->currentXPProgress());
    } else {
        if (m_SoundsManager && m_LevelUpSound) m_SoundsManager->PlayMenuSoundOnce(m_LevelUpSound);
        // Switched off now and on again in AnimateLevel, so a second level-up starts the particles
        // afresh.
        if (m_Particles) m_Particles->SetActive(false);
        // m_MaxXp still belongs to the old level here, as AnimateLevel updates it only later.
        // Going from 80 of 100 to 20 points in the next level, the counter runs from 80 to 100,
        // the level grows, and then it runs from 0 to 20.
        Engine::Tween filled = AnimateExperience(m_MaxXp, 1);
        auto grow = [this] {
            AnimateLevel([this] {
                if (m_Hero) AnimateExperience(m_Hero->experience(), m_Hero->currentXPProgress());
            });
        };
        // At the maximum level there is no counter to chain on: the level animation still runs, ending in the
        // maximum-level look.
        if (filled.IsActive())
            filled.OnComplete(grow);
        else
            grow();
    }
    // The hero's need has changed, so the old plan no longer fits; the button's look below reads
    // the new one.
    MakePlan();
    HideAnimationsForLevelUp();
    UpdateButtonLook();
}

void HeroLevelAndExperienceGui::StartLevelUpButtonAnimation() {
    HideAnimationsForLevelUp();
    if (!m_ExperienceBorderAnimation) return;
    auto border = m_ExperienceBorderAnimation;
    m_TweenListForLevelUp.push_back(
        Engine::Tween::To(
            this, [border] { return border->alpha(); }, [border](float a) { border->SetAlpha(a); }, 1.f, 0.6f)
            .SetEase(m_ExperienceBorderAnimationCurve)
            .SetLoops(-1, Engine::LoopType::Restart));
    m_TweenListForLevelUp.push_back(Engine::Tween::To(
                                        this, [border] { return border->transform().localScale(); },
                                        [border](Engine::Vector3 s) { border->transform().SetLocalScale(s); },
                                        Engine::Vector3(1.1f, 1.6f, 1), 0.6f)
                                        .SetLoops(-1, Engine::LoopType::Restart));
}

void HeroLevelAndExperienceGui::HideAnimations() {
    KillAll(m_TweenList);
    // Clearing is enough: these tweens are in m_TweenList as well and have just been killed there.
    m_ExperienceTweens.clear();
    if (m_Particles) m_Particles->SetActive(false);
    SetScale(m_HeroLevel, 1);
    SetScale(m_HeroLevelProgress, 1);
    if (m_AnimateHeroLevelBackground) {
        m_AnimateHeroLevelBackground->transform().SetLocalScale({1, 1, 1});
        m_AnimateHeroLevelBackground->SetAlpha(0);
    }
}

// The border has a list of its own, so an experience change can stop it without cutting off the
// bars and the counter.
void HeroLevelAndExperienceGui::HideAnimationsForLevelUp() {
    KillAll(m_TweenListForLevelUp);
    if (!m_ExperienceBorderAnimation) return;
    m_ExperienceBorderAnimation->SetAlpha(0);
    m_ExperienceBorderAnimation->transform().SetLocalScale({1, 1, 1});
}

void HeroLevelAndExperienceGui::BeforeHide() {
    if (m_HasButton && m_HeroLevelUpOverlayGui) m_HeroLevelUpOverlayGui->InstantHide();
    HideAnimations();
    HideAnimationsForLevelUp();
    // The glow's endless tween is in neither list, so it has to be stopped separately.
    StopGlow();
}

}  // namespace Kelvo
