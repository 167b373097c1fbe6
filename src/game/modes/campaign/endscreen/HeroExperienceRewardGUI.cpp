/*
 * Shows a hero as it stood before the reward, then plays the way to where the reward takes it.
 * InitializeHero works out the new level and experience up front but leaves the bars and the level
 * text at the old values; Animate reads those stored results, so it has to come after. The tweens
 * are kept in one list, which both initializers and the destruction kill, because their callbacks
 * write to this slot's widgets. Without a hero the slot is set up as empty and Animate does
 * nothing.
 */
#include "game/modes/campaign/endscreen/HeroExperienceRewardGUI.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/heroes/Hero.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroExperienceRewardGUI);

namespace {
constexpr float kCountSeconds = 2.0f;
constexpr float kLevelTextPause = 0.5f;
constexpr float kLeaderHeight = 287;
constexpr float kWingmanHeight = 269;
}  // namespace

void HeroExperienceRewardGUI::Describe(Engine::Type<HeroExperienceRewardGUI>& type) {
    type.Name("Kelvo::HeroExperienceRewardGUI")
        .Base<Engine::Component>()
        .Field("m_LeaderPart", &HeroExperienceRewardGUI::m_LeaderPart)
        .Field("m_Background", &HeroExperienceRewardGUI::m_Background)
        .Field("m_CardHeroSmallCard", &HeroExperienceRewardGUI::m_CardHeroSmallCard)
        .Field("m_ClassIcon", &HeroExperienceRewardGUI::m_ClassIcon)
        .Field("m_HeroPower", &HeroExperienceRewardGUI::m_HeroPower)
        .Field("m_ExperiencePart", &HeroExperienceRewardGUI::m_ExperiencePart)
        .Field("m_HeroLevel", &HeroExperienceRewardGUI::m_HeroLevel)
        .Field("m_LevelProgressCurrent", &HeroExperienceRewardGUI::m_LevelProgressCurrent)
        .Field("m_LevelProgressWithReward", &HeroExperienceRewardGUI::m_LevelProgressWithReward)
        .Field("m_ExperienceGained", &HeroExperienceRewardGUI::m_ExperienceGained)
        .Field("m_HeroLevelFlash", &HeroExperienceRewardGUI::m_HeroLevelFlash)
        .Field("m_Particles", &HeroExperienceRewardGUI::m_Particles);
}

void HeroExperienceRewardGUI::Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                        Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetails) {
    m_Localization = std::move(localization);
    m_PlayerDetails = std::move(playerDetails.value);
}

// Kills before clearing, as the handles in the list are what this class stops its tweens with.
void HeroExperienceRewardGUI::KillTweens() {
    for (Engine::Tween& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
}

void HeroExperienceRewardGUI::SetBackground(bool isLeader, float alpha) {
    if (m_LeaderPart) m_LeaderPart->SetActive(isLeader);
    if (!m_Background) return;
    m_Background->SetAlpha(alpha);
    m_Background->SetSprite(isLeader ? "kelvo-menu-hero-slot-leader" : "kelvo-menu-hero-slot");
    // The height follows the role, 287 for the leader and 269 for a wingman; the width stays as it
    // was.
    Engine::RectTransform& rect = *Engine::RectTransform::Of(m_Background->gameObject());
    rect.SetSizeDelta(Engine::Vector2(rect.sizeDelta().x, isLeader ? kLeaderHeight : kWingmanHeight));
}

void HeroExperienceRewardGUI::InitializeHero(Engine::Ref<Hero> hero, int32_t experienceGained,
                                             int32_t futurePlayerLevel, bool isLeader) {
    m_Hero = std::move(hero);
    // An earlier animation has to stop first, or its callbacks would go on writing over the values
    // set below.
    KillTweens();
    if (m_Particles) m_Particles->SetActive(false);
    // An animation cut short can leave the flash half faded and grown, so it goes back to
    // invisible at its plain scale.
    if (m_HeroLevelFlash) {
        m_HeroLevelFlash->SetAlpha(0);
        m_HeroLevelFlash->transform().SetLocalScale(Engine::Vector3(1, 1, 1));
    }
    // A null hero turns the place into an empty one; the lines below read the hero without a
    // check.
    if (!m_Hero) return InitializeEmpty();
    SetBackground(isLeader, 1);
    if (m_CardHeroSmallCard) {
        m_CardHeroSmallCard->gameObject().SetActive(true);
        m_CardHeroSmallCard->SetSprite(m_Hero->cardSpriteName());
    }
    if (m_ClassIcon) {
        m_ClassIcon->gameObject().SetActive(true);
        m_ClassIcon->SetSprite(m_Hero->weaponTypeIconSpriteName());
        m_ClassIcon->SetNativeSize();
    }
    if (m_HeroPower) m_HeroPower->SetText(Tarnwick::Core::NumberFormatting::Format(m_Hero->totalPower()));
    ShowPowerBand(true);
    m_OldLevel = m_Hero->level();
    // Fills in m_NewLevel and m_NewXp, so the experience need of the new level can be asked for
    // only after this call.
    m_Hero->SimulateAddingXP(experienceGained, futurePlayerLevel, m_NewLevel, m_NewXp);
    m_NewXpMax = m_Hero->GetMaxXPForLevel(m_NewLevel);
    m_XpReceived = experienceGained;
    if (m_ExperiencePart) m_ExperiencePart->SetActive(true);
    if (m_HeroLevel) m_HeroLevel->SetText(Tarnwick::Core::NumberFormatting::Format(m_OldLevel));
    const float progress = m_Hero->currentXPProgress();
    // Both bars start at the same fill. Animate then moves the one with the reward, and the
    // difference between the two is the gain.
    if (m_LevelProgressCurrent) m_LevelProgressCurrent->SetFillAmount(progress);
    if (m_LevelProgressWithReward) m_LevelProgressWithReward->SetFillAmount(progress);
    SetGained({});
}

void HeroExperienceRewardGUI::InitializeEmpty() {
    // Clearing the hero keeps Animate from playing the levels and experience left over from an
    // earlier one.
    m_Hero = {};
    KillTweens();
    SetBackground(false, 0.5f);
    if (m_CardHeroSmallCard) m_CardHeroSmallCard->gameObject().SetActive(false);
    if (m_ClassIcon) m_ClassIcon->gameObject().SetActive(false);
    if (m_ExperiencePart) m_ExperiencePart->SetActive(false);
    if (m_HeroPower) m_HeroPower->SetText({});
    ShowPowerBand(false);
}

void HeroExperienceRewardGUI::ShowPowerBand(bool shown) {
    // The band that holds the number, and its icon: an empty place showed the icon alone, with no number.
    if (Engine::Transform* band = m_HeroPower ? m_HeroPower->transform().parent() : nullptr)
        band->gameObject().SetActive(shown);
}

float HeroExperienceRewardGUI::endFraction() const {
    if (m_NewXpMax <= 0) return 1;
    return std::clamp(static_cast<float>(m_NewXp) / static_cast<float>(m_NewXpMax), 0.0f, 1.0f);
}

int32_t HeroExperienceRewardGUI::playerLevel() const {
    // Without a manager or its data the level counts as 0, which a new level of 0 or more passes
    // in Animate's test for a maxed hero.
    return m_PlayerDetails && m_PlayerDetails->data() ? m_PlayerDetails->data()->levelNumber() : 0;
}

void HeroExperienceRewardGUI::SetGained(const std::string& text) {
    if (m_ExperienceGained) m_ExperienceGained->SetText(text);
}

void HeroExperienceRewardGUI::Animate(float dur, float delay) {
    if (!m_Hero) return;
    const bool levelUp = m_OldLevel < m_NewLevel;
    // Maxed takes both a hero level that has caught up with the player's and a bar at most one
    // point short: at player level 10, a hero at level 10 with 99 of 100 counts as maxed, with 98
    // it does not.
    const bool maxed = m_NewLevel >= playerLevel() && m_NewXp + 1 >= m_NewXpMax;
    auto levelText = [this, maxed] {
        if (m_Localization)
            SetGained(m_Localization->Localize(maxed ? "ID_LevelMaxedExperience" : "ID_LevelUpExclamation"));
    };
    if (m_XpReceived > 0) {
        m_XpAnimation = 0;
        const int32_t received = m_XpReceived;
        // The count takes two seconds for 50 points as for 5000; `dur` sets the pace of the bar
        // and the flash, not of this number.
        m_TweenList.push_back(Engine::Tween::To<float>(
                                  this, [this] { return static_cast<float>(m_XpAnimation); },
                                  [this](float value) {
                                      const auto count = static_cast<int32_t>(value);
                                      // The tween runs through fractions, so 12.3 and 12.8 both
                                      // give 12 and the text is set once for them. Zero is let
                                      // through because m_XpAnimation already starts at 0, and the
                                      // opening text would otherwise be skipped.
                                      if (count == m_XpAnimation && count != 0) return;
                                      m_XpAnimation = count;
                                      if (m_Localization) SetGained(m_Localization->LocalizeFormat("ID_XXP", {count}));
                                  },
                                  static_cast<float>(received), kCountSeconds)
                                  .SetDelay(delay)
                                  .SetEase(Engine::Ease::Linear)
                                  .SetUpdate(true)
                                  .OnComplete([this, levelUp, maxed, levelText] {
                                      if (!levelUp && !maxed) return;
                                      // The level text takes the place of the count in the same
                                      // label, so the final number stays readable for another half
                                      // second.
                                      m_TweenList.push_back(
                                          Engine::Tween::DelayedCall(kLevelTextPause, levelText, this));
                                  }));
    } else if (maxed) {
        // With nothing received there is no count to wait for, and the text comes right after the
        // delay.
        m_TweenList.push_back(Engine::Tween::DelayedCall(delay, levelText, this));
    }
    if (!m_LevelProgressWithReward) return;
    Engine::Image* bar = m_LevelProgressWithReward.get();
    // Holds the bar's pointer by value, so the completion callback below can keep its own copy and
    // use it after this method has returned.
    auto fillTo = [bar](float fraction, float seconds) {
        return Engine::Tween::To<float>(
                   bar, [bar] { return bar->fillAmount(); }, [bar](float value) { bar->SetFillAmount(value); },
                   fraction, seconds)
            .SetUpdate(true);
    };
    if (!levelUp) {
        // One run of 60 * dur lasts as long as the two runs of 30 * dur that a level reached
        // takes.
        m_TweenList.push_back(fillTo(endFraction(), 60 * dur).SetDelay(delay));
        return;
    }
    // A level reached splits the run in two: up to full, then from 0 to the end fraction. Several
    // levels at once still take a single refill, so from level 3 to 5 the text goes straight from
    // 3 to 5.
    m_TweenList.push_back(fillTo(1, 30 * dur).SetDelay(delay).OnComplete([this, fillTo, dur] {
        // This bar stands for the experience held before the reward, which belonged to the level
        // just left.
        if (m_LevelProgressCurrent) m_LevelProgressCurrent->SetFillAmount(0);
        if (m_LevelProgressWithReward) m_LevelProgressWithReward->SetFillAmount(0);
        if (m_HeroLevel) m_HeroLevel->SetText(Tarnwick::Core::NumberFormatting::Format(m_NewLevel));
        if (m_Particles) m_Particles->SetActive(true);
        if (m_HeroLevelFlash) {
            m_HeroLevelFlash->SetColor(KelvoColors::white());
            m_HeroLevelFlash->transform().SetLocalScale(Engine::Vector3(1, 1, 1));
            m_TweenList.push_back(Engine::UiTweens::Fade(*m_HeroLevelFlash, 0, 30 * dur).SetUpdate(true));
            m_TweenList.push_back(
                Engine::UiTweens::ScaleTo(m_HeroLevelFlash->transform(), Engine::Vector3(2, 2, 1), 30 * dur)
                    .SetUpdate(true));
        }
        // Started from the completion callback, so it needs no delay of its own and begins from
        // the 0 set above.
        m_TweenList.push_back(fillTo(endFraction(), 30 * dur));
    }));
}

}  // namespace Kelvo
