/*
 * Stages the upgrade presentation on top of the card-drain dialog it derives from. Initialize
 * fills the parts from the selected item, hides them and sets m_StartAnimation; the first Update
 * that is not busy starts the card part, and PlaySecondPart then reveals the item, its progress,
 * the statistic rows and the continue button. A touch that ends during the animation leads to
 * SkipAnimation, which goes back to the start pose and writes the end state directly. Hiding,
 * animating and the button's height all rely on m_NumberOfStats, so InitializeStats has to run
 * before them.
 */
#include "game/menu/heroes/items/ItemUpgradeDialog.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPose.h"
#include "engine/ui/UiTweens.h"
#include "framework/gui/layout/GUIGrid.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/cards/BigCards.h"
#include "game/menu/heroes/cards/CardDrainTimeline.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/items/ItemDetailDialog.h"
#include "game/menu/heroes/items/ItemProgressGuiPart.h"
#include "game/menu/heroes/items/ItemUpgradeStatGUIRecord.h"
#include "game/model/cards/Card.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/IItem.h"
#include "game/model/items/ItemStatistic.h"
#include "game/model/items/ItemsGui.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(ItemUpgradeDialog);

namespace {
// Rows in the grid once a single template row has been copied: the template itself and five
// copies.
constexpr size_t kUpgradeStatRows = 6;
}  // namespace

void ItemUpgradeDialog::Describe(Engine::Type<ItemUpgradeDialog>& type) {
    using D = ItemUpgradeDialog;
    type.Name("Kelvo::ItemUpgradeDialog")
        .Base<CardDrainDialog>()
        .Field("m_ItemName", &D::m_ItemName)
        .Field("m_ParticlesFlow", &D::m_ParticlesFlow)
        .Field("m_ParticlesExplode", &D::m_ParticlesExplode)
        .Field("m_CardShadow", &D::m_CardShadow)
        .Field("m_ItemCardSimplified", &D::m_ItemCardSimplified)
        .Field("m_ItemCanvasGroup", &D::m_ItemCanvasGroup)
        .Field("m_ItemTexture", &D::m_ItemTexture)
        .Field("m_ItemProgress", &D::m_ItemProgress)
        .Field("m_StatGrid", &D::m_StatGrid)
        .Field("m_Stats", &D::m_Stats)
        .Field("continueButtonRectTransform", &D::m_ContinueRect)
        .Field("m_ContinueButton", &D::m_ContinueButton)
        .Field("m_ItemNameCurve", &D::m_ItemNameCurve)
        .Field("m_ItemLookScaleCurve", &D::m_ItemLookScaleCurve)
        .Field("m_UpgradeStartSound", &D::m_UpgradeStartSound)
        .Field("m_UpgradeDropSound", &D::m_UpgradeDropSound)
        .Field("m_UpgradeEndSound", &D::m_UpgradeEndSound);
}

void ItemUpgradeDialog::Construct(Engine::Optional<Engine::Ref<Engine::Container>> container,
                                  Engine::Ref<Wallet> wallet, Engine::Optional<Engine::Ref<DialogCache>> dialogCache) {
    m_Container = std::move(container.value);
    m_Wallet = std::move(wallet);
    m_DialogCache = std::move(dialogCache.value);
    // Injection gives the scene's rows their localization, without which a row shows seconds as a
    // bare number. The copies made in FirstInitialize come from the container's own Instantiate
    // instead.
    if (m_Container)
        for (const auto& row : m_Stats)
            if (row) m_Container->Inject(*row);
}

// The more rows there are, the lower the value: 4 rows give 225, 5 give 188 and 6 give 92.
// ContinueEndY is 6 less, so with 4 rows the button moves from 225 to 219.
float ItemUpgradeDialog::ContinueStartY(int rows) { return rows < 5 ? 225.f : rows == 5 ? 188.f : 92.f; }

// Looked up from the current selection on each call and not kept, so OnContinueClicked judges the
// item as it is at the press, not as it was when the dialog opened.
Engine::Ref<IItem> ItemUpgradeDialog::item() const { return ItemDetailDialog::SelectedItemOf(*m_HeroManager); }

void ItemUpgradeDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // Copies are made only if the scene lists exactly one row; a layout with several rows, or
    // none, is used as it stands.
    if (m_Stats.size() == 1 && m_Stats[0] && m_StatGrid) {
        const auto first = m_Stats[0];
        const std::string name = first->gameObject().name();
        for (size_t i = 1; i < kUpgradeStatRows; ++i) {
            auto copy = m_Container ? m_Container->Instantiate(first->gameObject(), &m_StatGrid->transform())
                                    : Engine::Ref<Engine::GameObject>();
            // Without a container, or when a copy fails, the dialog goes on with the rows it has;
            // InitializeStats never uses more than m_Stats holds.
            if (!copy) break;
            copy->transform().SetLocalScale({1, 1, 1});
            // Numbering starts at 2 because the template is renamed last: a row called Stat gets
            // copies Stat 2 to Stat 6 and becomes Stat 1 itself.
            copy->SetName(name + " " + std::to_string(i + 1));
            if (auto row = copy->GetComponent<ItemUpgradeStatGUIRecord>()) m_Stats.push_back(row);
        }
        first->gameObject().SetName(name + " 1");
    }
    if (m_ContinueButton) m_ContinueButton->onClick.Add(this, &ItemUpgradeDialog::OnContinueClicked);
    if (m_ItemTexture) m_ItemTexture->gameObject().SetActive(false);
}

void ItemUpgradeDialog::Initialize() {
    GUIDialog::Initialize();
    // Cleared for each show, since SkipAnimation reads it to decide whether the end sound is still
    // due.
    m_PlayedEndSound = false;
    const Engine::Ref<IItem> shown = item();
    if (!shown) return;
    if (m_ItemName) m_ItemName->SetText(shown->name());
    StartCards(shown->cardPrice());
    if (m_ItemCardSimplified)
        m_ItemCardSimplified->Initialize(shown->cardForUpgrade().As<ItemCard>().get(), localization.get(), false);
    if (m_TexturesLoader && m_ItemTexture)
        m_TexturesLoader->SetTexture(shown->sprite(), m_LoadedTexture, m_ItemTexture);
    if (m_ItemProgress) m_ItemProgress->Initialize(shown);
    InitializeStats(*shown);
    // The button stays locked until the second part reaches its mark or a skip writes the end
    // state.
    if (m_ContinueButton) m_ContinueButton->SetInteractable(false);
    // Must follow InitializeStats: the row count decides which rows are hidden and at what height
    // the button starts.
    HideEverything();
    m_StartAnimation = true;
}

// Packs the growing statistics into the first rows without gaps. If only the statistics at
// positions 0, 2 and 5 have an increase, they take rows 0, 1 and 2 and m_NumberOfStats becomes 3.
void ItemUpgradeDialog::InitializeStats(const IItem& shown) {
    m_NumberOfStats = 0;
    for (const auto& statistic : shown.GetStatistics()) {
        if (!statistic || !statistic->hasIncrease()) continue;
        // Growing statistics beyond the last row are dropped, which keeps the count within m_Stats
        // for the loops that index by it.
        if (static_cast<size_t>(m_NumberOfStats) >= m_Stats.size()) break;
        // The count moves on even if this slot holds no row, so the later loops check each row
        // again before using it.
        const auto& row = m_Stats[static_cast<size_t>(m_NumberOfStats++)];
        if (!row) continue;
        row->gameObject().SetActive(true);
        // The statistic's own kind picks the overload, and the two treat percentages differently:
        // the float one multiplies by 100, the integer one does not.
        if (statistic->isInt())
            row->Initialize(statistic->localizedName(), statistic->currentInt(), statistic->nextInt(),
                            statistic->type());
        else
            row->Initialize(statistic->localizedName(), statistic->currentFloat(), statistic->nextFloat(),
                            statistic->type());
    }
    // Rows past the count may still show an earlier item that had more growing statistics.
    for (size_t i = static_cast<size_t>(m_NumberOfStats); i < m_Stats.size(); ++i)
        if (m_Stats[i]) m_Stats[i]->gameObject().SetActive(false);
    if (m_StatGrid) m_StatGrid->repositionNow = true;
}

void ItemUpgradeDialog::HideEverything() {
    CardDrainTimeline::Hide(CardParts());
    SetParticles(m_ParticlesExplode, false);
    SetParticles(m_ParticlesFlow, false);
    if (m_ItemCanvasGroup) m_ItemCanvasGroup->SetAlpha(0);
    // The picture starts 1.77 times as large and shrinks to its normal size in the second part.
    if (m_ItemTexture) Engine::UiPose::SetScaleXY(m_ItemTexture->transform(), 1.77f);
    if (m_ItemProgress) m_ItemProgress->HideEverything();
    for (int i = 0; i < m_NumberOfStats; ++i)
        if (const auto& row = m_Stats[static_cast<size_t>(i)]) row->HideEverything();
    if (m_BottomCanvasGroup) m_BottomCanvasGroup->SetAlpha(0);
    if (m_ContinueRect) Engine::UiPose::SetY(*m_ContinueRect, ContinueStartY(m_NumberOfStats));
    // Matters most in a skip: a step still running would go on writing over the end state set
    // next.
    StopAnimations();
}

void ItemUpgradeDialog::Update() {
    if (isBusy()) return;
    if (m_StartAnimation) {
        // Cleared before starting, so one show plays its animation once.
        m_StartAnimation = false;
        StartAnimation();
    }
    // The end of the first touch is what skips. Once m_Animating is false, a release does nothing
    // here and is left to the button.
    if (m_Animating && Engine::InputSystem::touchCount() > 0 &&
        Engine::InputSystem::GetTouch(0).phase == Engine::TouchPhase::Ended)
        SkipAnimation();
}

void ItemUpgradeDialog::StartAnimation() {
    m_Animating = true;
    PlayMenuSound(m_UpgradeStartSound, kStartSoundLayer);
    PlayCardDrain();
    // On the same layer as the start sound, so a skip silences both with one mute.
    At(38, [this] { PlayMenuSound(m_UpgradeDropSound, kStartSoundLayer); });
}

void ItemUpgradeDialog::OnCardGrown() {
    SetParticles(m_ParticlesExplode, true);
    Vibrate();
}

// Times here are multiples of m_Dur, so that one value stretches or shortens the whole part
// evenly. The end values have to agree with SetEndState, which a skip uses instead.
void ItemUpgradeDialog::PlaySecondPart() {
    const float f = m_Dur;
    PlayMenuSound(m_UpgradeEndSound, kStartSoundLayer);
    // From here on a skip must not play the end sound a second time.
    m_PlayedEndSound = true;
    SetParticles(m_ParticlesFlow, true);
    if (m_ItemCanvasGroup) Keep(Engine::UiTweens::Fade(*m_ItemCanvasGroup, 1, 17 * f).SetDelay(f));
    if (m_ItemTexture)
        Keep(Engine::UiTweens::ScaleTo(m_ItemTexture->transform(), {1, 1, 1}, 49 * f)
                 .SetDelay(3 * f)
                 .SetEase(m_ItemLookScaleCurve));
    if (m_ItemProgress) m_ItemProgress->Animate(f, 9 * f);
    // Each row starts 8 units after the one above it: row 0 at 3, row 1 at 11, row 2 at 19.
    for (int k = 0; k < m_NumberOfStats; ++k)
        if (const auto& row = m_Stats[static_cast<size_t>(k)]) row->Animate(f, (3 + 8 * static_cast<float>(k)) * f);
    if (m_BottomCanvasGroup) Keep(Engine::UiTweens::Fade(*m_BottomCanvasGroup, 1, 5 * f).SetDelay(38 * f));
    if (m_ContinueRect)
        Keep(Engine::UiTweens::AnchoredY(*m_ContinueRect, ContinueEndY(m_NumberOfStats), 15 * f)
                 .SetDelay(38 * f)
                 .SetEase(m_ContinueButtonCurve));
    // Unlocking the button and ending the skippable stretch happen together, so one release is not
    // both a skip and a press.
    At(38, [this] {
        m_Animating = false;
        if (m_ContinueButton) m_ContinueButton->SetInteractable(true);
    });
}

// Works from either part of the sequence: everything returns to its start pose first, so parts
// that had not yet appeared and parts halfway through end up alike.
void ItemUpgradeDialog::SkipAnimation() {
    HideEverything();
    m_Animating = false;
    SetParticles(m_ParticlesExplode, true);
    if (!m_PlayedEndSound) {
        // The start and drop sounds stop; the end sound plays on a layer of its own.
        if (m_SoundsManager) m_SoundsManager->MuteSoundEffects(true, kStartSoundLayer);
        // Remembered for OnDisable, which lifts the mute; otherwise the next show would play its
        // start, drop and end sounds on a silent layer.
        m_MutedStartLayer = true;
        PlayMenuSound(m_UpgradeEndSound, kSkipSoundLayer);
        m_PlayedEndSound = true;
    }
    SetEndState();
}

void ItemUpgradeDialog::SetEndState() {
    CardDrainTimeline::ShowEnd(CardParts());
    if (m_ItemCanvasGroup) m_ItemCanvasGroup->SetAlpha(1);
    if (m_ItemTexture) Engine::UiPose::SetScaleXY(m_ItemTexture->transform(), 1);
    if (m_ItemProgress) m_ItemProgress->SetAnimationEndValues();
    for (int k = 0; k < m_NumberOfStats; ++k)
        if (const auto& row = m_Stats[static_cast<size_t>(k)]) row->SetAnimationEndValues();
    if (m_BottomCanvasGroup) m_BottomCanvasGroup->SetAlpha(1);
    if (m_ContinueRect) Engine::UiPose::SetY(*m_ContinueRect, ContinueEndY(m_NumberOfStats));
    if (m_ContinueButton) m_ContinueButton->SetInteractable(true);
    SetParticles(m_ParticlesFlow, true);
}

void ItemUpgradeDialog::OnContinueClicked() {
    const Engine::Ref<IItem> shown = item();
    using State = ItemsGui::ItemState;
    // With no item selected the state counts as Max, so the press still closes something.
    const auto state = shown ? static_cast<State>(ItemDetailDialog::StateOf(
                                   *shown, m_Wallet ? m_Wallet->data() : Engine::Ref<WalletData>()))
                             : State::Max;
    // In these two states just this dialog closes; in the others the cache hides its unimportant
    // dialogs. Without a cache this dialog closes alone, whatever the state.
    if (state == State::Upgrade || state == State::NotEnoughSoft || !m_DialogCache) {
        if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
        return;
    }
    m_DialogCache->HideAllUnImportantDialogues();
}

void ItemUpgradeDialog::OnDisable() {
    CardDrainDialog::OnDisable();
    // Only a mute made by this dialog's own skip is lifted.
    if (m_MutedStartLayer && m_SoundsManager) m_SoundsManager->MuteSoundEffects(false, kStartSoundLayer);
    m_MutedStartLayer = false;
}

void ItemUpgradeDialog::OnDestroy() {
    if (m_ContinueButton) m_ContinueButton->onClick.Remove(this, &ItemUpgradeDialog::OnContinueClicked);
    CardDrainDialog::OnDestroy();
}

}  // namespace Kelvo
