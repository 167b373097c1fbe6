/*
 * Plays the VIP level-up sequence: title and glow, level badge, continue button, then the gained
 * bonuses one by one. Initialize fills the texts and the pooled grid, hides everything and leaves
 * StartWhenShown to wait for the dialog's own show animation before StartAnimation schedules the
 * tweens. Sound effects are muted from Show until the last bonus has appeared or the dialog is
 * disabled. OnDisable puts the visuals into their resting state and gives the records back to the
 * pool.
 */
#include "game/menu/shop/vip/VIPLevelUpDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shop/vip/VIPLevelUpBonusRecordGui.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/vip/VipManager.h"

namespace Kelvo {

KELVO_REGISTER(VIPLevelUpDialog);

namespace {
constexpr const char* kLevelTexture = "kelvo-menu-vip-background-big";
// Starting scale and alpha of each ring's pulse. StopAnimations uses the alphas again as the
// resting look, but with the scale at 1.
constexpr float kRing1Scale = 0.55f, kRing1Alpha = 0.125f, kRing2Scale = 0.36f, kRing2Alpha = 0.25f;
constexpr float kTitleFrom = -64, kTitleTo = -75;
// Serves as both the length of a record's fade and the gap between two records, in units of m_Dur,
// so each bonus starts as the one before it finishes.
constexpr int kBonusFrames = 13;

Engine::Vector3 Scale(float value) { return {value, value, 1}; }
}  // namespace

void VIPLevelUpDialog::Describe(Engine::Type<VIPLevelUpDialog>& type) {
    using D = VIPLevelUpDialog;
    type.Name("Kelvo::VIPLevelUpDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_TopGroup", &D::m_TopGroup)
        .Field("m_TopGlow", &D::m_TopGlow)
        .Field("m_Title", &D::m_Title)
        .Field("m_LevelGroup", &D::m_LevelGroup)
        .Field("m_BorderRing1", &D::m_BorderRing1)
        .Field("m_BorderRing2", &D::m_BorderRing2)
        .Field("m_LevelBackground", &D::m_LevelBackground)
        .Field("m_LevelText", &D::m_LevelText)
        .Field("m_Particles", &D::m_Particles)
        .Field("m_BonusesGroup", &D::m_BonusesGroup)
        .Field("m_PooledGrid", &D::m_PooledGrid)
        .Field("m_BottomGroup", &D::m_BottomGroup)
        .Field("m_ContinueButton", &D::m_ContinueButton)
        .Field("m_LevelUpSound", &D::m_LevelUpSound)
        .Field("m_Dur", &D::m_Dur);
}

void VIPLevelUpDialog::Construct(Engine::Ref<VipManager> vipManager, Engine::Ref<DialogCache> dialogCache,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader) {
    m_VipManager = std::move(vipManager);
    m_DialogCache = std::move(dialogCache);
    m_Pool = std::move(pool.value);
    m_Sounds = std::move(sounds.value);
    m_TexturesLoader = std::move(texturesLoader.value);
}

void VIPLevelUpDialog::Show() {
    GUIDialog::Show();
    // Undone by the last callback of AnimateBonuses, or by OnDisable if the dialog closes sooner.
    MuteSound(true);
    if (m_Sounds && m_LevelUpSound) m_Sounds->PlayMenuSound(m_LevelUpSound, false, kSoundLayer);
}

void VIPLevelUpDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_ContinueButton) m_ContinueButton->onClick.Add(this, &VIPLevelUpDialog::OnContinueClicked);
}

void VIPLevelUpDialog::Initialize() {
    GUIDialog::Initialize();
    const auto& vip = *m_VipManager->data();
    if (m_LevelText) m_LevelText->SetText(Tarnwick::Core::NumberFormatting::Format(vip.displayLevelNumber()));
    // Both levels come from DialogCache, so whoever opens the dialog must have stored them by now.
    InitializeBonuses(vip.GetLevelBonuses(m_DialogCache->previousVIPLevel(), m_DialogCache->newVIPLevel()));
    if (m_TexturesLoader && m_LevelBackground && m_LoadedTexture != kLevelTexture)
        m_TexturesLoader->SetTexture(kLevelTexture, m_LoadedTexture, *m_LevelBackground);
    // Hidden at once, because the animation starts only after the show animation and the finished
    // layout would otherwise be seen first.
    HideEverything();
    m_ReadyToStart = true;
    StartWhenShown().Forget();
}

void VIPLevelUpDialog::InitializeBonuses(std::vector<Engine::Ref<VipGuiBonus>> bonuses) {
    // The rows go back before the list behind them is replaced, so the grid keeps none that were
    // filled from the old bonuses.
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    m_Bonuses = std::move(bonuses);
    if (!m_PooledGrid) return;
    m_PooledGrid->Initialize(
        static_cast<int>(m_Bonuses.size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

// An index out of range, a missing pool or a failed rent gives an empty reference instead of a
// row. The record is parented to the grid as it is rented, then filled with its bonus.
Engine::Ref<Engine::GameObject> VIPLevelUpDialog::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Bonuses.size()) || !m_Pool || !m_PooledGrid) return {};
    auto record = m_Pool->Rent<VIPLevelUpBonusRecordGui>(&m_PooledGrid->transform());
    if (!record) return {};
    record->Initialize(*m_Bonuses[static_cast<size_t>(index)]);
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void VIPLevelUpDialog::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    auto record = item ? item->GetComponent<VIPLevelUpBonusRecordGui>() : nullptr;
    if (!record) return;
    // Stopped before the return, so no fade goes on running on a record that the pool may hand to
    // someone else.
    record->StopAnimation();
    if (m_Pool) m_Pool->Return(record.As<Engine::Component>());
}

Engine::Task<> VIPLevelUpDialog::StartWhenShown() {
    // Frame updates stop reaching a dialog in the middle of its show animation, so the start waits here.
    while (!destroyed() && gameObject().activeInHierarchy() && isBusy()) co_await Engine::Wait::NextFrame();
    // The wait can also end because the dialog was destroyed or hidden, so that is checked again
    // here. The flag lets one start through: if Initialize ran twice during the wait, the first
    // coroutine to get here clears it and the other leaves.
    if (destroyed() || !gameObject().activeInHierarchy() || !m_ReadyToStart) co_return;
    m_ReadyToStart = false;
    StartAnimation();
}

void VIPLevelUpDialog::HideEverything() {
    for (const auto& group : {m_TopGroup, m_LevelGroup, m_BonusesGroup, m_BottomGroup})
        if (group) group->SetAlpha(0);
    if (m_Particles) m_Particles->SetActive(false);
    if (m_PooledGrid)
        for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<VIPLevelUpBonusRecordGui>())
            record->HideEverything();
}

// Times are multiples of m_Dur: the top fades in over 0 to 10, the level group over 15 to 25, the
// continue button over 25 to 35 and the bonus group over 30 to 60. The particles switch on at 20,
// and the single bonuses follow from 60.
void VIPLevelUpDialog::StartAnimation() {
    HideEverything();
    const float d = m_Dur;
    AnimateRings();
    AnimateTop(d);
    AnimateLevel(d);
    if (m_BottomGroup) m_Tweens.Keep(Engine::UiTweens::Fade(*m_BottomGroup, 1, 10 * d).SetDelay(25 * d));
    if (m_Particles) m_Tweens.At(20 * d, [this] { m_Particles->SetActive(true); }, this);
    AnimateBonuses(d);
}

void VIPLevelUpDialog::AnimateRings() {
    struct Ring {
        Engine::Image* image;
        float scale, alpha, to, delay;
    };
    // Each ring grows while fading to nothing, over and over. The pulse lasts 1 whatever m_Dur is;
    // just the first ring's delay depends on it, which keeps the two out of step.
    for (const Ring& ring : {Ring{m_BorderRing1.get(), kRing1Scale, kRing1Alpha, 1.12f, 2 * m_Dur},
                             Ring{m_BorderRing2.get(), kRing2Scale, kRing2Alpha, 1.2f, 0}}) {
        if (!ring.image) continue;
        ring.image->transform().SetLocalScale(Scale(ring.scale));
        ring.image->SetAlpha(ring.alpha);
        m_Tweens.Keep(
            Engine::UiTweens::ScaleTo(ring.image->transform(), Scale(ring.to), 1).SetDelay(ring.delay).SetLoops(-1));
        m_Tweens.Keep(Engine::UiTweens::Fade(*ring.image, 0, 1).SetDelay(ring.delay).SetLoops(-1));
    }
}

void VIPLevelUpDialog::AnimateTop(float d) {
    if (m_TopGroup) m_Tweens.Keep(Engine::UiTweens::Fade(*m_TopGroup, 1, 10 * d));
    if (m_Title) {
        // HideEverything resets the groups but not the title itself, so its alpha and height are
        // put back here for a repeated showing to look the same.
        m_Title->SetAlpha(0);
        m_Tweens.Keep(Engine::UiTweens::Fade(*m_Title, 1, 10 * d));
        if (auto rect = m_Title->GetComponent<Engine::RectTransform>()) {
            rect->SetAnchoredPosition({rect->anchoredPosition().x, kTitleFrom});
            // OutBack runs a little past the target height before settling on it.
            m_Tweens.Keep(Engine::UiTweens::AnchoredY(*rect, kTitleTo, 20 * d).SetEase(Engine::Ease::OutBack));
        }
    }
    // The glow comes last because of this return; a step added below it would be skipped in a
    // layout without a glow.
    if (!m_TopGlow) return;
    m_TopGlow->SetAlpha(0);
    m_TopGlow->transform().SetLocalScale(Scale(0.001f));
    m_Tweens.Keep(Engine::UiTweens::Fade(*m_TopGlow, 0.5f, 10 * d).SetDelay(5 * d));
    m_Tweens.Keep(Engine::UiTweens::ScaleTo(m_TopGlow->transform(), Scale(1), 20 * d).SetDelay(5 * d));
}

void VIPLevelUpDialog::AnimateLevel(float d) {
    if (m_LevelGroup) m_Tweens.Keep(Engine::UiTweens::Fade(*m_LevelGroup, 1, 10 * d).SetDelay(15 * d));
    if (m_LevelBackground) {
        // Set at once although the shrinking waits until 20 d: the level group starts to fade in
        // at 15 d, so the background is first seen enlarged.
        m_LevelBackground->transform().SetLocalScale(Scale(1.8f));
        m_Tweens.Keep(Engine::UiTweens::ScaleTo(m_LevelBackground->transform(), Scale(1), 20 * d).SetDelay(20 * d));
    }
    if (!m_LevelText) return;
    m_LevelText->SetAlpha(0);
    m_LevelText->transform().SetLocalScale(Scale(2));
    m_Tweens.Keep(Engine::UiTweens::Fade(*m_LevelText, 1, 10 * d).SetDelay(20 * d));
    m_Tweens.Keep(Engine::UiTweens::ScaleTo(m_LevelText->transform(), Scale(1), 30 * d)
                      .SetDelay(20 * d)
                      .SetEase(Engine::Ease::OutBounce));
}

void VIPLevelUpDialog::AnimateBonuses(float d) {
    if (m_BonusesGroup) m_Tweens.Keep(Engine::UiTweens::Fade(*m_BonusesGroup, 1, 30 * d).SetDelay(30 * d));
    int count = 0;
    // With three bonuses the fades start at 60 d, 73 d and 86 d. The count is then 3, so the sound
    // returns at 99 d, just as the third fade ends; with no bonuses it returns at 60 d.
    if (m_PooledGrid)
        for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<VIPLevelUpBonusRecordGui>())
            record->Animate(kBonusFrames * d, (60 + kBonusFrames * static_cast<float>(count++)) * d);
    m_Tweens.At((60 + kBonusFrames * static_cast<float>(count)) * d, [this] { MuteSound(false); }, this);
}

// Jumps to the resting look from any moment of the sequence. The rings need their alpha set
// because each pulse fades it to 0, and the records are stopped one by one because each keeps its
// own fade outside m_Tweens.
void VIPLevelUpDialog::StopAnimations() {
    for (const auto& group : {m_TopGroup, m_LevelGroup, m_BonusesGroup, m_BottomGroup})
        if (group) group->SetAlpha(1);
    for (const auto& [ring, alpha] : {std::pair{m_BorderRing1, kRing1Alpha}, std::pair{m_BorderRing2, kRing2Alpha}}) {
        if (!ring) continue;
        ring->transform().SetLocalScale(Scale(1));
        ring->SetAlpha(alpha);
    }
    if (m_PooledGrid)
        for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<VIPLevelUpBonusRecordGui>())
            record->StopAnimation();
    m_Tweens.KillAll();
}

void VIPLevelUpDialog::MuteSound(bool mute) {
    // The flag remembers this dialog's own mute, so repeated calls do nothing and an unmute is
    // sent only after a mute from here. Without a sounds manager the flag stays unchanged.
    if (!m_Sounds || m_SoundMuted == mute) return;
    m_SoundMuted = mute;
    m_Sounds->MuteSoundEffects(mute);
}

// Only asks for the dialog to be hidden; the cleanup is in OnDisable, so it does not depend on
// this button.
void VIPLevelUpDialog::OnContinueClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void VIPLevelUpDialog::OnDisable() {
    // Closing early can come before the unmute scheduled by AnimateBonuses, so the sound is given
    // back here as well.
    MuteSound(false);
    if (m_TexturesLoader && m_LevelBackground) m_TexturesLoader->SetTexture({}, m_LoadedTexture, *m_LevelBackground);
    // Runs before the grid is emptied, since it reaches the records through the grid's active
    // rows.
    StopAnimations();
    // Keeps a StartWhenShown that is still waiting from starting the animation after the dialog
    // has closed.
    m_ReadyToStart = false;
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    m_Bonuses.clear();
    GUIDialog::OnDisable();
}

void VIPLevelUpDialog::OnDestroy() {
    if (m_ContinueButton) m_ContinueButton->onClick.Remove(this, &VIPLevelUpDialog::OnContinueClicked);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
