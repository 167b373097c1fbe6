#pragma once
#include <deque>
#include <optional>
#include <string>
#include "framework/core/events/EventAggregator.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/mission/camera/BulletFollowCamera.h"
#include "game/mission/challenges/ChainKillCounter.h"

#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "engine/tween/Sequence.h"
#include "game/mission/enemies/DamageInfo.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class EventAggregator;
class LocalizationModule;
class SoundEntry;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Badge;
class BadgesHolder;
class IKillableEntity;
class MissionEndedEvent;
class MissionStartedEvent;
class Zombie;
class ZombieSpawner;

/// The HUD's kill badges: it hands every kill of the mission to the badge rules, queues the badges they award and
/// shows them one at a time, the icon landing with a flash and a ring while the name pops up. Badges wait while a
/// tutorial hides the HUD's sections, and the display freezes out of sight while the bullet camera plays.
class BadgesGui : public Engine::Component {
public:
    static void Describe(Engine::Type<BadgesGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Ref<ChainKillCounter> chainKillCounter,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<BulletFollowCamera>> bulletFollowCamera);

    void FirstInitialize();
    void Initialize();
    /// While disabled, kills neither count towards badges nor show them.
    void Deactivate(bool disabled) { m_Disabled = disabled; }
    void BeforeDestroy();

    bool isDisabled() const { return m_Disabled; }
    const Engine::Ref<Badge>& activeBadge() const { return m_ActiveBadge; }
    size_t queuedBadges() const { return m_BadgeQueue.size(); }

private:
    void OnDestroy() override { BeforeDestroy(); }
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void OnZombieSpawned(const Engine::Ref<Zombie>& zombie);
    void OnAlienKilled(const Engine::Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& damage);
    void ShowNextBadgeFromQueue();
    void PlayMainStage();
    void BadgeShown();
    void OnBulletFollowStart();
    void OnBulletFollowEnd();
    void KillSequences();

    Engine::Ref<Engine::CanvasGroup> m_GuiPart;
    Engine::Ref<Engine::Image> m_Flash;
    Engine::Ref<Engine::Image> m_Stroke;
    Engine::Ref<Engine::Text> m_BadgeText;
    Engine::Ref<Engine::Image> m_BadgeIcon;
    Engine::Ref<BadgesHolder> m_Badges;
    Engine::Ref<Tarnwick::Core::SoundEntry> m_BadgeAcquireSoundEntry;

    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<ChainKillCounter> m_ChainKillCounter;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<BulletFollowCamera> m_BulletFollowEffect;
    Engine::Disposable m_MissionStartHandle;
    Engine::Disposable m_MissionEndHandle;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<Badge> m_ActiveBadge;
    std::deque<Engine::Ref<Badge>> m_BadgeQueue;
    bool m_Disabled = false;
    bool m_FollowingBullet = false;
    std::string m_TextContent;
    Engine::Sequence m_StartSequence;
    Engine::Sequence m_IconSequence;
    Engine::Sequence m_FlashSequence;
    Engine::Sequence m_StrokeSequence;
    Engine::Sequence m_TextSequence;
};

}  // namespace Kelvo
