#pragma once
#include <optional>

#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class DestroyableObject;
class DamageIndicationRecord;
class KelvoPool;
class MissionStartedEvent;
class PlayerController;
struct DamageInfo;

/// Shows where each hit on the player came from, one pooled arc per hit, in missions where the player is what the
/// enemies attack.
class DamageIndicationGui : public Engine::Component {
public:
    static void Describe(Engine::Type<DamageIndicationGui>& type) {
        type.Name("Kelvo::DamageIndicationGui")
            .Base<Engine::Component>()
            .Field("m_RecordTemplate", &DamageIndicationGui::m_RecordTemplate);
    }
    void Construct(Engine::Ref<PlayerController> player, Engine::Ref<KelvoPool> pool,
                   Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);

    bool listening() const { return static_cast<bool>(m_Body); }

private:
    void Start() override;
    void PoolTemplate();
    void OnDestroy() override;
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnHealthChanged(const std::optional<DamageInfo>& change);
    void OnDead(const Engine::Ref<DestroyableObject>& body, const DamageInfo& info);
    void StopListening();

    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<KelvoPool> m_Pool;
    /// The arc the scene's pool copies.
    Engine::Ref<DamageIndicationRecord> m_RecordTemplate;
    Engine::Ref<DestroyableObject> m_Body;
    Engine::Disposable m_MissionStartEvent;
};

}  // namespace Kelvo
