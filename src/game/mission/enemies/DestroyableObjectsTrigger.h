#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/world/physics/Collider.h"
#include "game/mission/enemies/DamageInfo.h"

namespace Kelvo {

class DestroyableObject;

/// A volume that knows which destroyable objects are inside it. An object with several hit areas is inside
/// while any of them is, and is told of once; one that dies inside is lost at once.
class DestroyableObjectsTrigger : public Engine::Component, public Engine::IPhysicsListener {
public:
    static void Describe(Engine::Type<DestroyableObjectsTrigger>& type);

    /// Nothing while detecting already; otherwise forgets what it held and switches the volume on.
    void StartDetecting();
    /// Loses everything inside, then switches the volume off.
    void StopDetecting();

    std::vector<Engine::Ref<DestroyableObject>> detectedObjects() const;
    bool hasDetectionSubscribers() const { return !ObjectDetected.Empty() && !ObjectLost.Empty(); }
    /// The point of the volume's box nearest to the position.
    Engine::Vector3 GetPosition(const Engine::Vector3& position) const;

    /// The object, and where it came in: the point of the volume's box nearest to the entering part.
    Engine::Event<const Engine::Ref<DestroyableObject>&, const Engine::Vector3&> ObjectDetected;
    Engine::Event<const Engine::Ref<DestroyableObject>&> ObjectLost;

private:
    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnObjectDead(const Engine::Ref<DestroyableObject>& object, const DamageInfo& damage);
    bool isDetecting() const;

    struct Captured {
        Engine::Ref<DestroyableObject> object;
        /// Its hit areas inside now; at least 1.
        int colliders = 0;
    };
    std::vector<Captured>::iterator Find(const DestroyableObject* object);
    void Lose(std::vector<Captured>::iterator captured);

    Engine::Ref<Engine::Collider> m_Trigger;
    int32_t m_LayersToDetect = 1 << 30;
    /// In the order the objects came in, so that losing them all reports them in that order.
    std::vector<Captured> m_CapturedObjects;
    /// Keys are never followed: a collider is only compared with the one that leaves.
    std::unordered_map<const Engine::Collider*, Engine::Ref<DestroyableObject>> m_CapturedColliders;
};

}  // namespace Kelvo
