/*
 * Drives the chain-kill panel from the events of ChainKillCounter and HeadshotAmmoBonusManager. A
 * new count goes through OnChainKillCountChanged, which lets SetObject pop the panel in or out,
 * then rolls the counter and plays the stamp, while Update copies the cooldown to the bar. m_Shown
 * and m_LastKillAmount remember what was last displayed and survive a hidden HUD, so Initialize
 * can compare them with the counter and catch up. The stamp, bonus and pop tweens are held apart,
 * so restarting one group leaves the others running.
 */
#include "game/mission/hud/chainkill/ChainKillGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/challenges/ChainKillCounter.h"
#include "game/mission/hud/counter/CounterGui.h"
#include "game/mission/weapons/bonus/HeadshotAmmoBonusManager.h"

namespace Kelvo {

KELVO_REGISTER(ChainKillGui);

namespace {

constexpr float kPopSeconds = 0.2f;
const Engine::Vector3 kPopOvershoot{1.2f, 1.2f, 1};

// The tween works through a raw pointer, so the image has to outlive it.
Engine::Tween ColorTo(Engine::Image& image, Engine::Color color, float duration) {
    Engine::Image* target = &image;
    return Engine::Tween::To(
        target, [target] { return target->color(); }, [target](Engine::Color value) { target->SetColor(value); }, color,
        duration);
}

void SetScale(Engine::Component& component, float scale) { component.transform().SetLocalScale({scale, scale, 1}); }

}  // namespace

void ChainKillGui::Describe(Engine::Type<ChainKillGui>& type) {
    type.Name("Kelvo::ChainKillGui")
        .Base<Engine::Component>()
        .Field("m_GuiPart", &ChainKillGui::m_GuiPart)
        .Field("m_ProgressBar", &ChainKillGui::m_ProgressBar)
        .Field("m_DisplayCounterGui", &ChainKillGui::m_DisplayCounterGui)
        .Field("m_SkullImage", &ChainKillGui::m_SkullImage)
        .Field("m_CrossImage", &ChainKillGui::m_CrossImage)
        .Field("m_BonusBackground", &ChainKillGui::m_BonusBackground)
        .Field("m_BonusText", &ChainKillGui::m_BonusText)
        .Field("m_DurationCoefficient", &ChainKillGui::m_DurationCoefficient)
        .Field("m_Frame", &ChainKillGui::m_Frame);
}

// The bonus manager and the localization may be empty, so later code tests them before use.
void ChainKillGui::Construct(Engine::Ref<ChainKillCounter> chainKillCounter,
                             Engine::Optional<Engine::Ref<HeadshotAmmoBonusManager>> headShotAmmoBonusManager,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Counter = std::move(chainKillCounter);
    m_HeadShotAmmoBonusManager = std::move(headShotAmmoBonusManager.value);
    m_Localization = std::move(localization.value);
}

void ChainKillGui::FirstInitialize() {
    if (m_DisplayCounterGui) m_DisplayCounterGui->ForceReset();
}

void ChainKillGui::Initialize() {
    if (m_DisplayCounterGui) m_DisplayCounterGui->Initialize();
    if (m_GuiPart) {
        m_GuiPart->SetAlpha(1);
        SetScale(*m_GuiPart, 1);
    }
    if (m_BonusBackground) m_BonusBackground->gameObject().SetActive(false);
    if (m_BonusText) {
        m_BonusText->gameObject().SetActive(false);
        // The last bonus text is kept in m_BonusTextContent and written back here, although the
        // label stays inactive until the next bonus.
        m_BonusText->SetText(m_BonusTextContent);
    }
    if (m_GuiPart) m_GuiPart->gameObject().SetActive(false);
    m_HudShown = true;
    HookChainKillEvents();
    if (!m_Counter) return;
    // The chain went on while the HUD was hidden: catch up with it, or pop the panel in again.
    if (m_Counter->isChain() != m_Shown && m_Counter->chainNumber() != m_LastKillAmount)
        OnChainKillCountChanged(m_Counter->chainNumber());
    else
        SetObject(m_Counter->isChain(), true);
}

// Both Initialize and OnEnable come here; m_ConnectedEvents keeps the handlers from being added
// twice.
void ChainKillGui::HookChainKillEvents() {
    if (m_ConnectedEvents) return;
    m_ConnectedEvents = true;
    if (m_Counter) {
        m_Counter->ChainKillIncrease.Add(this, &ChainKillGui::OnChainKillCountChanged);
        m_Counter->ChainKillEnd.Add(this, &ChainKillGui::OnChainKillEnd);
    }
    if (m_HeadShotAmmoBonusManager) m_HeadShotAmmoBonusManager->BonusApplied.Add(this, &ChainKillGui::OnBonusApplied);
}

void ChainKillGui::UnHookChainKillEvents() {
    if (!m_ConnectedEvents) return;
    m_ConnectedEvents = false;
    if (m_Counter) {
        m_Counter->ChainKillIncrease.Remove(this, &ChainKillGui::OnChainKillCountChanged);
        m_Counter->ChainKillEnd.Remove(this, &ChainKillGui::OnChainKillEnd);
    }
    if (m_HeadShotAmmoBonusManager)
        m_HeadShotAmmoBonusManager->BonusApplied.Remove(this, &ChainKillGui::OnBonusApplied);
}

void ChainKillGui::OnEnable() {
    // A tutorial hides the section and shows it again while the HUD stays up: listen again from then on.
    if (m_HudShown) HookChainKillEvents();
}

// m_HudShown is left alone here, which is how OnEnable tells a section that returns from a HUD put
// away by BeforeHide.
void ChainKillGui::OnDisable() {
    KillAll(m_ProgressTweenList);
    KillAll(m_BonusTweenList);
    UnHookChainKillEvents();
}

void ChainKillGui::OnDestroy() {
    // The completion callbacks of the pop tweens capture this, so they must not outlive the
    // component.
    KillPopTweens();
    UnHookChainKillEvents();
}

void ChainKillGui::Update() {
    // The bar stops following the cooldown once m_Shown turns false, even while the panel is still
    // popping out.
    if (m_Shown && m_ProgressBar && m_Counter) m_ProgressBar->SetFillAmount(m_Counter->cooldown());
}

// Settles visibility first, because hiding zeroes m_LastKillAmount and a hidden panel needs no
// stamp. A new chain reporting 2 pops the panel in, rolls to 2 and stamps; a second report of 2
// stops at the duplicate check.
void ChainKillGui::OnChainKillCountChanged(int killAmount) {
    if (!gameObject().activeInHierarchy() || !m_Counter) return;
    if (m_Counter->isChain() != m_Shown) SetObject(m_Counter->isChain(), true);
    if (!m_Shown || killAmount == m_LastKillAmount) return;
    if (m_DisplayCounterGui) m_DisplayCounterGui->ChangeValue(killAmount);
    m_LastKillAmount = killAmount;
    // A kill during the previous stamp cuts it short, so two sets of tweens don't pull at the
    // skull and cross together.
    KillAll(m_ProgressTweenList);
    PlayStamp();
}

// With a coefficient of 1, the skull swells to 2.5 by 0.1 s and is back at 1 by 0.2 s. The cross
// fades out until 0.08 s, snaps to a tiny opaque one, reaches full size at 0.18 s and fades again
// until 0.33 s, growing to 1.2 from 0.23 s on.
void ChainKillGui::PlayStamp() {
    const float c = m_DurationCoefficient;
    if (m_SkullImage) {
        Engine::Transform& skull = m_SkullImage->transform();
        m_ProgressTweenList.push_back(Engine::UiTweens::ScaleTo(skull, {2.5f, 2.5f, 1}, 0.1f * c));
        m_ProgressTweenList.push_back(Engine::UiTweens::ScaleTo(skull, {1, 1, 1}, 0.1f * c).SetDelay(0.1f * c));
    }
    if (!m_CrossImage) return;
    Engine::Image* cross = m_CrossImage.get();
    m_ProgressTweenList.push_back(Engine::UiTweens::Fade(*cross, 0, 0.08f * c));
    m_ProgressTweenList.push_back(Engine::Tween::DelayedCall(
        0.08f * c,
        [cross] {
            cross->transform().SetLocalScale({0.001f, 0.001f, 1});
            cross->SetAlpha(1);
        },
        cross));
    Engine::Transform& crossTransform = cross->transform();
    m_ProgressTweenList.push_back(Engine::UiTweens::ScaleTo(crossTransform, {1, 1, 1}, 0.1f * c).SetDelay(0.08f * c));
    m_ProgressTweenList.push_back(Engine::UiTweens::Fade(*cross, 0, 0.15f * c).SetDelay(0.18f * c));
    m_ProgressTweenList.push_back(
        Engine::UiTweens::ScaleTo(crossTransform, {1.2f, 1.2f, 1}, 0.1f * c).SetDelay(0.23f * c));
}

void ChainKillGui::OnChainKillEnd() {
    if (m_Shown) SetObject(false, true);
}

void ChainKillGui::SetObject(bool active, bool animate) {
    // Set before the panel check, so the state stays right even with no m_GuiPart.
    m_Shown = active;
    if (!m_GuiPart) return;
    Engine::GameObject& panel = m_GuiPart->gameObject();
    if (!animate) {
        panel.SetActive(active);
        if (!active) {
            m_LastKillAmount = 0;
            if (m_DisplayCounterGui) m_DisplayCounterGui->ForceReset();
        }
        return;
    }
    // Stops a pop running the other way, whose fade and scale would compete with the new ones.
    KillPopTweens();
    Engine::Transform& pop = m_GuiPart->transform();
    if (active) {
        // Made transparent and tiny before activation, so the panel never appears at its old size.
        // It overshoots to 1.2 in 0.2 s while fading in and settles at 1 by 0.4 s.
        m_GuiPart->SetAlpha(0);
        pop.SetLocalScale({0.01f, 0.01f, 1});
        panel.SetActive(true);
        m_ActivationFadeTween = Engine::UiTweens::Fade(*m_GuiPart, 1, kPopSeconds);
        Engine::Transform* target = &pop;
        m_ActivationScaleTween = Engine::UiTweens::ScaleTo(pop, kPopOvershoot, kPopSeconds);
        // The settling tween takes over the same member, so KillPopTweens can stop either half.
        m_ActivationScaleTween.OnComplete(
            [this, target] { m_ActivationScaleTween = Engine::UiTweens::ScaleTo(*target, {1, 1, 1}, kPopSeconds); });
        return;
    }
    if (m_DisplayCounterGui) m_DisplayCounterGui->Reset();
    // Without this, a new chain reaching the old chain's last count would be taken for a repeat.
    m_LastKillAmount = 0;
    m_ActivationFadeTween = Engine::UiTweens::Fade(*m_GuiPart, 0, kPopSeconds);
    m_ActivationScaleTween = Engine::UiTweens::ScaleTo(pop, kPopOvershoot, kPopSeconds);
    m_ActivationScaleTween.OnComplete([this] {
        // A panel that has been shown again in the meantime must stay active.
        if (m_Shown || !m_GuiPart) return;
        m_GuiPart->gameObject().SetActive(false);
        if (m_DisplayCounterGui) m_DisplayCounterGui->ForceReset();
    });
}

// With the default m_Frame of 1/60 s, the factors read as frames: the text peaks at 8 and settles
// at 14, the background starts at 4, peaks at 12 and settles at 24, and HideBonus runs at 48,
// which is 0.8 s.
void ChainKillGui::OnBonusApplied(int32_t bonusAmount) {
    const float f = m_Frame;
    // This also cancels the pending HideBonus of an earlier bonus, which would hide the new one
    // too soon.
    KillAll(m_BonusTweenList);
    if (m_BonusText) {
        m_BonusTextContent = m_Localization ? m_Localization->LocalizeFormat(
                                                  "ID_BonusBulletsFromHeadShot",
                                                  {KelvoColors::greenHeadShotBonusString(),
                                                   Tarnwick::Core::NumberFormatting::FormatSigned(bonusAmount)})
                                            : Tarnwick::Core::NumberFormatting::FormatSigned(bonusAmount);
        m_BonusText->SetText(m_BonusTextContent);
        m_BonusText->gameObject().SetActive(true);
        SetScale(*m_BonusText, 0.01f);
        // HideBonus leaves the alpha at 0, so it has to be restored; the background gets its own
        // back through SetColor.
        m_BonusText->SetAlpha(1);
        Engine::Transform* text = &m_BonusText->transform();
        m_BonusTweenList.push_back(Engine::UiTweens::ScaleTo(*text, {1.1f, 1.1f, 1}, 8 * f).OnComplete([this, text, f] {
            // The follow-up joins the same list, so KillAll can reach it too.
            m_BonusTweenList.push_back(Engine::UiTweens::ScaleTo(*text, {1, 1, 1}, 6 * f));
        }));
    }
    if (m_BonusBackground) {
        Engine::Image* background = m_BonusBackground.get();
        background->gameObject().SetActive(true);
        background->SetColor(KelvoColors::greenHeadShotBonus().WithAlpha(0.3f));
        SetScale(*background, 0.01f);
        Engine::Transform* back = &background->transform();
        m_BonusTweenList.push_back(
            Engine::UiTweens::ScaleTo(*back, {2, 1.1f, 1}, 8 * f)
                .SetDelay(4 * f)
                .OnComplete([this, back, background, f] {
                    m_BonusTweenList.push_back(Engine::UiTweens::ScaleTo(*back, {1, 1, 1}, 12 * f));
                    m_BonusTweenList.push_back(ColorTo(*background, KelvoColors::black77(), 12 * f));
                }));
    }
    m_BonusTweenList.push_back(Engine::Tween::DelayedCall(48 * f, [this] { HideBonus(); }, this));
}

void ChainKillGui::HideBonus() {
    const float f = m_Frame;
    // The casts give both pointers one type for the list; a missing widget comes through as null
    // and is skipped.
    for (Engine::Graphic* graphic :
         {static_cast<Engine::Graphic*>(m_BonusText.get()), static_cast<Engine::Graphic*>(m_BonusBackground.get())}) {
        if (!graphic) continue;
        m_BonusTweenList.push_back(Engine::UiTweens::Fade(*graphic, 0, 4 * f).OnComplete([graphic] {
            graphic->gameObject().SetActive(false);
        }));
    }
}

void ChainKillGui::KillPopTweens() {
    m_ActivationFadeTween.Kill();
    m_ActivationScaleTween.Kill();
}

void ChainKillGui::KillAll(std::vector<Engine::Tween>& tweens) {
    for (Engine::Tween& tween : tweens) tween.Kill();
    tweens.clear();
}

}  // namespace Kelvo
