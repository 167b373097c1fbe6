/*
 * Runs a panel where the player spends nanobots on one hero, either singly from the record buttons
 * or as a ready-made plan given to Animate. Show goes through Initialize, which stores the hero,
 * connects events and refills the title and records. A record's callback then leads through
 * UseOneNanobot to ConfirmedUse, which changes the data, refreshes the panel and raises
 * NanobotsUsed. Fades share m_FadeTween, so the old one is stopped before a new one starts. The
 * spending methods return early while the hero or the nanobot data is absent.
 */
#include "game/menu/heroes/level/HeroLevelUpOverlayGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/InsufficientPlayerLevelDialog.h"
#include "game/menu/heroes/level/ConfirmLosingXPDialog.h"
#include "game/menu/heroes/level/NanobotRecordGui.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/model/data/core/NanobotsData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroLevelUpOverlayGui);

namespace {
// Position decides the pairing: the record at index 0 gets Id1, index 1 gets Id2 and so on, so
// this order must match that of m_NanobotRecords.
constexpr Nanobot kKinds[] = {Nanobot::Id1, Nanobot::Id2, Nanobot::Id3, Nanobot::Id4};
}  // namespace

void HeroLevelUpOverlayGui::Construct(Engine::Ref<NanobotManager> nanobotManager,
                                      Engine::Ref<PlayerDetailManager> playerDetailManager,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                      Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                                      Engine::Optional<Engine::Ref<ConfirmLosingXPDialog>> losingXpDialog,
                                      Engine::Optional<Engine::Ref<InsufficientPlayerLevelDialog>> playerLevelDialog,
                                      Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager) {
    // The optional arguments are unwrapped into references that may be empty, which is why later
    // code tests the dialogs, sounds and localization before using them.
    m_HeroUnlockManager = std::move(heroUnlockManager.value);
    m_LosingXpDialog = std::move(losingXpDialog.value);
    m_InsufficientPlayerLevelDialog = std::move(playerLevelDialog.value);
    m_NanobotManager = std::move(nanobotManager);
    m_PlayerDetailManager = std::move(playerDetailManager);
    m_Localization = std::move(localization.value);
    m_SoundsManager = std::move(soundsManager.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
}

// Returns a borrowed pointer, read afresh on each call because a player-data load replaces the
// object. Don't keep it; null means that the manager or its data is absent.
NanobotsData* HeroLevelUpOverlayGui::data() const {
    return m_NanobotManager ? m_NanobotManager->data().get() : nullptr;
}

void HeroLevelUpOverlayGui::Initialize(Engine::Ref<Hero> hero) {
    m_Hero = std::move(hero);
    // ConfirmedUse calls Initialize after every use, so this flag keeps the handlers from being
    // added again; added twice, one click would close the panel twice. OnDestroy relies on the
    // same flag for both events.
    if (!m_ClickConnected && m_CloseButton) {
        m_CloseButton->onClick.Add(this, &HeroLevelUpOverlayGui::ClickClose);
        m_ClickConnected = true;
        // An unlocked hero can take nanobots from then on, whether or not the panel is showing.
        if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.Add(this, &HeroLevelUpOverlayGui::InitializeRecords);
    }
    // The nanobot records are rebuilt with each player-data load: follow the current ones.
    if (m_NanobotManager && m_SubscribedData != m_NanobotManager->data()) {
        // The handlers come off the old data before the member is overwritten, since afterwards no
        // reference to it is left here to remove them through.
        if (m_SubscribedData) {
            m_SubscribedData->NanobotAdd.RemoveAll(this);
            m_SubscribedData->NanobotUsed.RemoveAll(this);
        }
        m_SubscribedData = m_NanobotManager->data();
        if (m_SubscribedData) {
            m_SubscribedData->NanobotAdd.Add(this, [this](const std::string&, int32_t) { OnNanobotsChanged(); });
            m_SubscribedData->NanobotUsed.Add(this, [this](int32_t) { OnNanobotsChanged(); });
        }
    }
    InitializeTitle();
    InitializeRecords();
    // Comes last, so the records are already set as unusable when the panel starts to close.
    // ClickClose also raises CloseClicked, so listeners are told just as they are after a tap.
    if (m_Hero && m_Hero->isLockedHero()) ClickClose();
}

// Nothing is lost by skipping a hidden panel, because Show refills the records through Initialize
// before it activates the object.
void HeroLevelUpOverlayGui::OnNanobotsChanged() {
    if (gameObject().activeInHierarchy()) InitializeRecords();
}

void HeroLevelUpOverlayGui::InitializeTitle() {
    if (!m_Title) return;
    // Without a localization module the title is the bare id and the arguments are dropped.
    auto localize = [this](const char* id, std::initializer_list<Tarnwick::Core::FormatArg> args) {
        return m_Localization ? m_Localization->LocalizeFormat(id, args) : std::string(id);
    };
    if (!m_Hero) return m_Title->SetText(localize("ID_SelectNanobotsToLevelUp", {std::string()}));
    // Tested before the player-level limit, so a hero for whom both hold gets the maximum-level
    // text.
    if (m_Hero->isMaxLevel()) return m_Title->SetText(localize("ID_HeroLevelMaxReached", {}));
    if (!m_Hero->isMaxPlayerLevel()) return m_Title->SetText(localize("ID_SelectNanobotsToLevelUp", {m_Hero->name()}));
    // The player's own data comes first and the hero's figure is the fallback: with no player data
    // and a hero reporting 12, the title is given "12".
    const int32_t playerLevel = m_PlayerDetailManager && m_PlayerDetailManager->data()
                                    ? m_PlayerDetailManager->data()->levelNumber()
                                    : m_Hero->currentPlayerLevel();
    m_Title->SetText(localize("ID_HeroLevelCantExceedPlayerLevel", {std::to_string(playerLevel)}));
}

void HeroLevelUpOverlayGui::InitializeRecords() {
    const bool canUse = m_Hero && !m_Hero->isLockedHero() && !m_Hero->isMaxLevel();
    // Stops at the shorter of the two lists: a fifth record would stay untouched, and with three
    // records Id4 has no button. Empty slots are skipped but still use up their index, so the
    // pairing doesn't shift.
    for (size_t i = 0; i < m_NanobotRecords.size() && i < std::size(kKinds); ++i)
        if (m_NanobotRecords[i])
            m_NanobotRecords[i]->Initialize(kKinds[i], canUse, [this](Nanobot id) { return UseOneNanobot(id); });
}

// Call this before assigning m_FadeTween: overwriting the handle of a running fade would leave it
// changing the alpha with nothing here to stop it.
void HeroLevelUpOverlayGui::StopFade() {
    if (m_FadeTween.IsActive()) m_FadeTween.Kill();
    m_FadeTween = {};
}

void HeroLevelUpOverlayGui::Show(Engine::Ref<Hero> hero) {
    Initialize(std::move(hero));
    // A closing fade still running would otherwise deactivate the panel that is opening.
    StopFade();
    m_IsOpened = true;
    if (!m_CanvasGroup) {
        gameObject().SetActive(true);
        return;
    }
    // Set before activation, so the panel doesn't flash at its former opacity, and it takes no
    // input until the fade has finished.
    m_CanvasGroup->SetAlpha(0);
    m_CanvasGroup->SetInteractable(false);
    gameObject().SetActive(true);
    auto group = m_CanvasGroup;
    m_FadeTween = Engine::Tween::To(
                      this, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.f, kFade)
                      .OnComplete([group] { group->SetInteractable(true); });
}

void HeroLevelUpOverlayGui::ClickClose() {
    StopFade();
    // Drops at once, while the object stays active until the fade ends, so listeners of
    // CloseClicked already find the panel marked as closed. The alpha isn't reset first: closing
    // at 0.4 fades from 0.4, without a jump to 1.
    m_IsOpened = false;
    if (m_CanvasGroup) {
        m_CanvasGroup->SetInteractable(false);
        auto group = m_CanvasGroup;
        m_FadeTween =
            Engine::Tween::To(
                this, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 0.f, kFade)
                .OnComplete([this] { gameObject().SetActive(false); });
    } else {
        gameObject().SetActive(false);
    }
    CloseClicked.Raise();
}

// Unlike ClickClose, this raises no CloseClicked, so a caller that needs listeners to react must
// tell them itself.
void HeroLevelUpOverlayGui::InstantHide() {
    StopFade();
    m_IsOpened = false;
    if (m_CanvasGroup) {
        m_CanvasGroup->SetInteractable(false);
        m_CanvasGroup->SetAlpha(0);
    }
    gameObject().SetActive(false);
}

// Matches records by id, not by position: an entry for Id2 with used = 3 makes the Id2 record play
// Animate(3, delay). The whole plan is then spent in one call, and the title is rewritten
// afterwards because the hero may have reached a limit.
void HeroLevelUpOverlayGui::Animate(const NanobotPlan::Plan& nanobotsToUse, float delay) {
    if (!m_Hero || !data()) return;
    for (const auto& entry : nanobotsToUse)
        for (const auto& record : m_NanobotRecords)
            if (record && record->IsCorrectButton(entry.id())) record->Animate(entry.used, delay);
    data()->UseNanobots(nanobotsToUse, *m_Hero);
    InitializeTitle();
    NanobotsUsed.Raise();
}

void HeroLevelUpOverlayGui::ShowAndAnimate(const NanobotPlan::Plan& nanobotsToUse, Engine::Ref<Hero> hero) {
    Show(std::move(hero));
    // Has to follow Show, because Animate spends on the hero that Show has just stored.
    Animate(nanobotsToUse, 0.175f);
}

// The result tells the record whether the nanobot was spent during this call. False also covers a
// question still waiting for its answer, after which the use may yet happen.
bool HeroLevelUpOverlayGui::UseOneNanobot(Nanobot id) {
    NanobotsData* nanobots = data();
    if (!m_Hero || !nanobots) return false;
    if (nanobots->CanUseNanobot(id, *m_Hero)) {
        ConfirmedUse(id, false);
        return true;
    }
    if (!NanobotsData::CanUsePartOfNanobot(NanobotHeroLevels::Of(*m_Hero))) {
        if (m_InsufficientPlayerLevelDialog) m_InsufficientPlayerLevelDialog->Open();
        return false;
    }
    NanobotPlan::Plan plan{NanobotHelp(nanobots->GetXpReward(id), nanobots->GetNanobotCount(id), id)};
    // Only one is marked as used, whatever the player owns: with 8 in stock, the waste is still
    // worked out for a single nanobot.
    plan.front().used = 1;
    if (NanobotsData::WillAnyNanobotBeWasted(plan, *m_Hero) && m_LosingXpDialog) {
        m_LosingXpDialog->ShowDialog(NanobotsData::GetNanobotsWaste(plan, *m_Hero), [this, id](bool yes) {
            if (yes) ConfirmedUse(id, true);
        });
        return false;
    }
    ConfirmedUse(id, false);
    return true;
}

// The flag mirrors UseOneNanobot's result: uses that return true pass false here, while a use
// confirmed later in the dialog passes true, so its record is animated from here after the
// refresh.
void HeroLevelUpOverlayGui::ConfirmedUse(Nanobot id, bool lateAnimation) {
    if (!m_Hero || !data()) return;
    data()->UseNanobot(id, *m_Hero, false);
    if (m_SoundsManager && m_NanobotUseSound) m_SoundsManager->PlayMenuSoundOnce(m_NanobotUseSound);
    Initialize(m_Hero);
    if (lateAnimation)
        for (const auto& record : m_NanobotRecords)
            if (record && record->IsCorrectButton(id)) record->Animate(1, 0);
    NanobotsUsed.Raise();
}

void HeroLevelUpOverlayGui::OnDisable() {
    for (const auto& record : m_NanobotRecords)
        if (record) record->StopTweenAnimations();
}

// The closing fade ends by calling gameObject() through this, so it must be stopped before the
// object goes. The rest undoes the subscriptions made in Initialize.
void HeroLevelUpOverlayGui::OnDestroy() {
    StopFade();
    if (m_ClickConnected && m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    if (m_ClickConnected && m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.RemoveAll(this);
    if (m_SubscribedData) {
        m_SubscribedData->NanobotAdd.RemoveAll(this);
        m_SubscribedData->NanobotUsed.RemoveAll(this);
    }
}

}  // namespace Kelvo
