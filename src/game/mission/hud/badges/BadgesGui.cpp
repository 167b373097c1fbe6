/*
 * Turns kills into badges and plays them one at a time. The mission start event brings the
 * spawner, the spawner announces zombies, and each zombie's Killed event feeds the damage to
 * m_Badges, which gets the queue to fill. ShowNextBadgeFromQueue takes the front badge and plays
 * the icon's entrance, PlayMainStage runs the icon, flash, stroke and text together, and
 * BadgeShown moves on to the next. m_ActiveBadge acts as the lock: while it is set, new badges
 * wait in the queue. Following a bullet hides the part and pauses the sequences until the camera
 * effect stops.
 */
#include "game/mission/hud/badges/BadgesGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/camera/BulletFollowCamera.h"
#include "game/mission/challenges/ChainKillCounter.h"
#include "game/mission/challenges/badges/Badges.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(BadgesGui);

namespace {

void Scale(Engine::Component& component, float scale) { component.transform().SetLocalScale({scale, scale, 1}); }

Engine::Tween ScaleTo(Engine::Component& component, float scale, float duration) {
    return Engine::UiTweens::ScaleTo(component.transform(), {scale, scale, 1}, duration);
}

void Pause(Engine::Sequence& sequence) {
    if (sequence.IsActive()) sequence.Pause();
}

void Play(Engine::Sequence& sequence) {
    if (sequence.IsActive()) sequence.Play();
}

}  // namespace

void BadgesGui::Describe(Engine::Type<BadgesGui>& type) {
    type.Name("Kelvo::BadgesGui")
        .Base<Engine::Component>()
        .Field("m_GuiPart", &BadgesGui::m_GuiPart)
        .Field("m_Flash", &BadgesGui::m_Flash)
        .Field("m_Stroke", &BadgesGui::m_Stroke)
        .Field("m_BadgeText", &BadgesGui::m_BadgeText)
        .Field("m_BadgeIcon", &BadgesGui::m_BadgeIcon)
        .Field("m_Badges", &BadgesGui::m_Badges)
        .Field("m_BadgeAcquireSoundEntry", &BadgesGui::m_BadgeAcquireSoundEntry);
}

void BadgesGui::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                          Engine::Ref<ChainKillCounter> chainKillCounter,
                          Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                          Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                          Engine::Optional<Engine::Ref<BulletFollowCamera>> bulletFollowCamera) {
    m_EventAggregator = std::move(eventAggregator);
    m_ChainKillCounter = std::move(chainKillCounter);
    m_SoundsManager = std::move(soundsManager.value);
    m_Localization = std::move(localization.value);
    m_BulletFollowEffect = std::move(bulletFollowCamera.value);
    if (!m_EventAggregator) return;
    // A handle still in use means the subscription exists, so calling Construct again does not
    // make the handlers run twice per event.
    if (m_MissionStartHandle.IsDisposed())
        m_MissionStartHandle = m_EventAggregator->Subscribe<MissionStartedEvent>(this, &BadgesGui::OnMissionStarted);
    if (m_MissionEndHandle.IsDisposed())
        m_MissionEndHandle = m_EventAggregator->Subscribe<MissionEndedEvent>(this, &BadgesGui::OnMissionEnded);
}

void BadgesGui::FirstInitialize() {
    if (m_BulletFollowEffect) {
        m_BulletFollowEffect->EffectStarted.Add(this, &BadgesGui::OnBulletFollowStart);
        m_BulletFollowEffect->EffectStopped.Add(this, &BadgesGui::OnBulletFollowEnd);
    }
    // The graphics start transparent because the animation stages bring each one in. The casts
    // give the list a single element type, and unassigned widgets come through as null and are
    // skipped.
    for (Engine::Graphic* graphic :
         {static_cast<Engine::Graphic*>(m_Flash.get()), static_cast<Engine::Graphic*>(m_Stroke.get()),
          static_cast<Engine::Graphic*>(m_BadgeText.get()), static_cast<Engine::Graphic*>(m_BadgeIcon.get())})
        if (graphic) graphic->SetAlpha(0);
}

void BadgesGui::Initialize() {
    if (m_BadgeText) m_BadgeText->SetText(m_TextContent);
}

void BadgesGui::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    // The spawner of the previous mission is let go before it is replaced; otherwise its spawns
    // would still reach this widget, with no reference left to unsubscribe by.
    if (m_ZombieSpawner) m_ZombieSpawner->AlienSpawned.Remove(this, &BadgesGui::OnZombieSpawned);
    m_ZombieSpawner = started ? started->zombieSpawner : nullptr;
    if (m_ZombieSpawner) m_ZombieSpawner->AlienSpawned.Add(this, &BadgesGui::OnZombieSpawned);
    if (m_Badges) m_Badges->OnMissionStarted(m_ChainKillCounter);
}

void BadgesGui::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& /*ended*/) {
    if (m_Badges) m_Badges->OnMissionEnded();
}

void BadgesGui::OnZombieSpawned(const Engine::Ref<Zombie>& zombie) {
    if (!zombie) return;
    // Removing before adding keeps a single subscription even when the same zombie object is
    // announced more than once.
    zombie->Killed.Remove(this, &BadgesGui::OnAlienKilled);
    zombie->Killed.Add(this, &BadgesGui::OnAlienKilled);
}

void BadgesGui::OnAlienKilled(const Engine::Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& damage) {
    // Once a kill: a second raise of the same death finds no subscription.
    if (auto zombie = entity.As<Zombie>()) zombie->Killed.Remove(this, &BadgesGui::OnAlienKilled);
    // A death without damage info earns no badge, but its subscription has already been dropped
    // above.
    if (m_Disabled || !m_Badges || !damage) return;
    m_Badges->ProcessBadges(*damage, m_BadgeQueue);
    // Starts the chain only when it is idle. While a badge plays, BadgeShown picks up the new
    // entries when that badge ends.
    if (!m_ActiveBadge) ShowNextBadgeFromQueue();
}

void BadgesGui::ShowNextBadgeFromQueue() {
    if (m_BadgeQueue.empty() || m_ActiveBadge) return;
    m_ActiveBadge = m_BadgeQueue.front();
    m_BadgeQueue.pop_front();
    // The sound is tied to the part being visible: during a bullet follow its alpha is 0, so a
    // badge that starts then makes no sound.
    if (m_SoundsManager && m_BadgeAcquireSoundEntry && m_GuiPart && m_GuiPart->alpha() > 0 && !m_Disabled)
        m_SoundsManager->PlayMenuSound(m_BadgeAcquireSoundEntry);
    // Without an icon the badge ends at once. BadgeShown calls back into this method, and since
    // each round pops one entry, the queue drains and the recursion stops.
    if (!m_BadgeIcon) return BadgeShown();
    m_BadgeIcon->SetSprite(m_ActiveBadge->iconSpriteName());
    m_BadgeIcon->SetNativeSize();
    // The icon drops in from large to small: after a 0.1 second pause it shrinks from 2.25 to 0.75
    // while fading in over 0.2 seconds, so the main stage begins 0.3 seconds after the start.
    Scale(*m_BadgeIcon, 2.25f);
    m_BadgeIcon->SetAlpha(0);
    m_StartSequence = Engine::Sequence::Create(this);
    m_StartSequence.AppendInterval(0.1f)
        .Append(Engine::UiTweens::Fade(*m_BadgeIcon, 1, 0.2f))
        .Join(ScaleTo(*m_BadgeIcon, 0.75f, 0.2f))
        .AppendCallback([this] { PlayMainStage(); });
}

// The parts run in parallel and differ in length: the flash takes 0.25 seconds, the stroke 0.65,
// the icon 1.45 and the text 1.55. The text is the longest, so its end is the one that closes the
// badge; lengthening another part beyond it would let the next badge begin too early.
void BadgesGui::PlayMainStage() {
    if (m_BadgeIcon) {
        Engine::Image* icon = m_BadgeIcon.get();
        m_IconSequence = Engine::Sequence::Create(this);
        m_IconSequence.Append(ScaleTo(*icon, 1, 0.7f))
            .Append(ScaleTo(*icon, 1.1f, 0.65f))
            .Append(ScaleTo(*icon, 0.001f, 0.1f))
            .AppendCallback([icon] { icon->SetAlpha(0); });
    }
    if (m_Flash) {
        m_Flash->SetColor(KelvoColors::whiteHalf());
        Scale(*m_Flash, 0.7f);
        m_FlashSequence = Engine::Sequence::Create(this);
        // The fade up takes the first 0.1 seconds and the inserted fade out the next 0.15, so the
        // flash is gone exactly when its 0.25 second growth ends.
        m_FlashSequence.Append(ScaleTo(*m_Flash, 1.65f, 0.25f))
            .Join(Engine::UiTweens::Fade(*m_Flash, 0.75f, 0.1f))
            .Insert(0.1f, Engine::UiTweens::Fade(*m_Flash, 0, 0.15f));
    }
    if (m_Stroke) {
        Engine::Image* stroke = m_Stroke.get();
        stroke->SetAlpha(0);
        Scale(*stroke, 0.85f);
        m_StrokeSequence = Engine::Sequence::Create(this);
        m_StrokeSequence.AppendInterval(0.2f)
            .AppendCallback([stroke] { stroke->SetColor(KelvoColors::white176().WithAlpha(0)); })
            .Append(ScaleTo(*stroke, 1.25f, 0.25f))
            .Join(Engine::UiTweens::Fade(*stroke, 0.35f, 0.25f))
            .Append(Engine::UiTweens::Fade(*stroke, 0, 0.2f));
    }
    m_TextContent =
        m_Localization && m_ActiveBadge ? m_Localization->Localize(m_ActiveBadge->displayTextLoc()) : std::string();
    // With no label there is no text sequence to close the badge, so it is closed here.
    if (!m_BadgeText) return BadgeShown();
    Engine::Text* text = m_BadgeText.get();
    text->SetText(m_TextContent);
    text->SetAlpha(0);
    Scale(*text, 0);
    m_TextSequence = Engine::Sequence::Create(this);
    m_TextSequence.Append(Engine::UiTweens::Fade(*text, 1, 0.2f))
        .Join(ScaleTo(*text, 1.25f, 0.2f))
        .Append(ScaleTo(*text, 1, 0.15f))
        .Append(ScaleTo(*text, 0.92f, 1.1f))
        .Append(ScaleTo(*text, 0.001f, 0.1f))
        .AppendCallback([this, text] {
            text->SetAlpha(0);
            BadgeShown();
        });
}

void BadgesGui::BadgeShown() {
    if (m_ActiveBadge) m_ActiveBadge->Reset();
    // Must be cleared before the next call, which returns at once while a badge is active and
    // would leave the queue stuck.
    m_ActiveBadge = nullptr;
    ShowNextBadgeFromQueue();
}

void BadgesGui::OnBulletFollowStart() {
    m_FollowingBullet = true;
    if (m_GuiPart) m_GuiPart->SetAlpha(0);
    // Pausing instead of killing keeps the place of each sequence, so the current badge resumes
    // where it was and its closing callback still runs.
    for (Engine::Sequence* sequence :
         {&m_StartSequence, &m_IconSequence, &m_FlashSequence, &m_StrokeSequence, &m_TextSequence})
        Pause(*sequence);
}

void BadgesGui::OnBulletFollowEnd() {
    m_FollowingBullet = false;
    if (m_GuiPart) m_GuiPart->SetAlpha(1);
    for (Engine::Sequence* sequence :
         {&m_StartSequence, &m_IconSequence, &m_FlashSequence, &m_StrokeSequence, &m_TextSequence})
        Play(*sequence);
}

// The callbacks hold this object and plain widget pointers, so no sequence may outlive the
// component.
void BadgesGui::KillSequences() {
    for (Engine::Sequence* sequence :
         {&m_StartSequence, &m_IconSequence, &m_FlashSequence, &m_StrokeSequence, &m_TextSequence})
        if (sequence->IsActive()) sequence->Kill();
}

void BadgesGui::BeforeDestroy() {
    m_MissionStartHandle.Dispose();
    m_MissionEndHandle.Dispose();
    if (m_BulletFollowEffect) {
        m_BulletFollowEffect->EffectStarted.Remove(this, &BadgesGui::OnBulletFollowStart);
        m_BulletFollowEffect->EffectStopped.Remove(this, &BadgesGui::OnBulletFollowEnd);
    }
    if (m_ActiveBadge) m_ActiveBadge->Reset();
    m_ActiveBadge = nullptr;
    m_BadgeQueue.clear();
    if (m_ZombieSpawner) {
        m_ZombieSpawner->AlienSpawned.Remove(this, &BadgesGui::OnZombieSpawned);
        // Living zombies may still hold a subscription to this object, and a later kill would call
        // into it after its destruction. Those already killed dropped theirs in OnAlienKilled.
        for (const auto& zombie : m_ZombieSpawner->aliens())
            if (zombie) zombie->Killed.Remove(this, &BadgesGui::OnAlienKilled);
        m_ZombieSpawner = nullptr;
    }
    KillSequences();
}

}  // namespace Kelvo
