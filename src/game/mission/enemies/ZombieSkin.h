#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/world/physics/Collider.h"
#include "framework/core/pools/ObjectPool.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Material;
class MeshRenderer;
class Rigidbody;
}  // namespace Engine

namespace Kelvo {

class DestroyablePart;
class Ragdoll;
class Zombie;
class ZombieAnimator;
class ZombiesElementColours;

/// The visible body of an enemy, rented from the skin pool for one life: its model in a colour variant glowing in
/// its element, its animator and ragdoll, its hit areas on the bones (the body first, the head tagged apart),
/// armour and props that hang on it and fall off, the anchors of its health bar and of aiming, and the outline,
/// invisibility and dissolve that others ask of it.
class ZombieSkin : public Engine::Component, public Tarnwick::Core::IPooledObject {
public:
    enum class Color : int32_t { Random = -1, Classic = 0, Red = 1, Blue = 2, Green = 3 };
    /// One colour variant: the body's tint in it.
    struct ZombieVisual {
        static void Describe(Engine::Type<ZombieVisual>& type);
        Color m_Color = Color::Classic;
        Engine::Color tint{1, 1, 1, 1};
        /// Made from the model's own material the first time the variant is worn.
        Engine::Ref<Engine::Material> m_Material;
    };

    static void Describe(Engine::Type<ZombieSkin>& type);

    /// Binds the body to its enemy for a life: after-death pieces held again, hit areas and attachments on.
    void Init(const Engine::Ref<Zombie>& zombie);
    /// The colour variant on the body and the element's colour on its glowing accents (eyes, stripes, visors);
    /// nothing changes without a variant of that colour.
    void SetVisual(Color color, ElementType elementType);
    /// The variant of the colour; any with Random; none without variants or a match.
    ZombieVisual* GetVisual(Color color);
    Engine::Ref<Engine::Material> GetMaterial() const;
    /// This skin's copy of one of the model's accent materials, in the element's colour once a visual is set; none
    /// for any other material.
    Engine::Ref<Engine::Material> AccentFor(const Engine::Material* source) const;
    /// The body's glow, white when its material has none.
    Engine::Color GetGlowColor() const;
    Engine::Bounds visualBounds() const;
    bool exactVisualBounds() const { return m_ExactVisualBounds; }
    void exactVisualBounds(bool value) { m_ExactVisualBounds = value; }
    /// For menu previews: bright and opaque whatever the scene's light.
    void PrepareForMenu();

    /// Hit areas and kinematic attachments back on the bones they belong to.
    void SyncCollidersPositions();
    void EnableDestroyColliders(bool enable);
    void SetDestroyableCollidersEnabled(bool enable) { EnableDestroyColliders(enable); }
    /// The pieces that stay after death: held on the body, kinematic.
    void EnableAttachmentsEnabledAfterDeath();
    /// Lets one of the skin's pieces fall: pushed by the force, off the enemy altogether with `unparent`.
    void DetachAttachment(const Engine::Ref<Engine::Rigidbody>& body, Engine::Vector3 force, bool unparent);

    /// True when the outline changed.
    bool EnableOutline(bool enable);
    /// Flashes the outline in the colour, `blinkLoopCount` times of `singleLoopTime` each; it goes when done.
    void BlinkOutline(bool enable, Engine::Color outlineColor, float singleLoopTime, int blinkLoopCount);
    void StopBlinking() {}
    void BlinkForShoot() {}
    bool isOutlined() const { return m_OutLine; }
    void SwitchToInvisible();
    void SetVisibility(float rimPower, float allPower);
    void SwitchToVisible(Engine::Color baseColor);
    bool isInvisible() const;
    /// Fades the body out over `m_DissolveTimeAfterDeath` seconds.
    Engine::Task<> DissolveZombie();
    Engine::Task<> Dissolve() { return DissolveZombie(); }
    /// Tilts the body with the ground under it while its owner lives.
    void BeginSurfaceRotation();
    void StopSurfaceRotation();

    const std::vector<Engine::Ref<DestroyablePart>>& destroyParts() const { return m_DestroyParts; }
    const std::vector<Engine::Ref<DestroyablePart>>& destroyableParts() const { return m_DestroyParts; }
    const std::vector<Engine::Ref<Engine::Rigidbody>>& attachments() const { return m_Attachments; }
    const std::vector<Engine::Ref<Engine::Rigidbody>>& attachmentsEnabledAfterDeath() const {
        return m_AttachmentsEnabledAfterDeath;
    }
    Engine::Ref<Zombie> zombie() const;
    ElementType elementType() const { return m_ElementType; }
    const Engine::Ref<Engine::Collider>& headTargetingCollider() const { return m_HeadTargetingCollider; }
    const Engine::Ref<Engine::Collider>& bodyTargetingCollider() const { return m_BodyTargetingCollider; }
    Engine::Ref<Engine::Transform> healthBarPosition() const;
    float agentRadius() const { return m_AgentRadius; }
    Engine::Ref<ZombieAnimator> animator() const;
    Engine::Ref<Ragdoll> ragdoll() const;
    Engine::Ref<Engine::MeshRenderer> meshRenderer() const;

    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }

    Engine::Event<> Killed;
    Engine::Event<> Initialized;
    Engine::Event<> VisualChanged;

private:
    struct Holder {
        Engine::Ref<Engine::Rigidbody> body;
        Engine::Transform* parent = nullptr;
        Engine::Vector3 localPosition{0};
        Engine::Quaternion localRotation{1, 0, 0, 0};
    };

    void OnDestroy() override;
    void LateUpdate() override;
    void BuildParts();
    void AddRagdollParts();
    void MakeAttachmentsOfNodes();
    void RecordHolders(const std::vector<Engine::Ref<Engine::Rigidbody>>& bodies, std::vector<Holder>& into);
    void HoldOn(const Holder& holder) const;
    Holder* FindHolder(const Engine::Ref<Engine::Rigidbody>& body);
    void OnOwnerKilled();
    /// The body, then its accents unless hidden, then the overlay (an outline) over the whole figure.
    void SetBodyMaterials(Engine::Ref<Engine::Material> body, Engine::Ref<Engine::Material> overlay = {},
                          bool accents = true) const;
    /// The accents in the colour, or as the model made them.
    void ColourAccents(bool inElement, Engine::Color colour);
    Engine::Task<> TiltWithGround();

    std::vector<ZombieVisual> m_Visuals;
    Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_DetailRenderers;
    Engine::Ref<ZombiesElementColours> m_ElementColors;
    Engine::Ref<Engine::Transform> m_HealthBarPosition;
    float m_DissolveTimeAfterDeath = 5;
    std::vector<Engine::Ref<DestroyablePart>> m_DestroyParts;
    /// Hit areas of the skin's own objects beside the ragdoll's bones, after them.
    std::vector<Engine::Ref<DestroyablePart>> m_ExtraParts;
    std::vector<Engine::Ref<Engine::Rigidbody>> m_Attachments;
    std::vector<Engine::Ref<Engine::Rigidbody>> m_AttachmentsEnabledAfterDeath;
    /// Pieces of the model (armour plates) that become attachments: found by name, given a body and a collider.
    std::vector<std::string> m_AttachmentNodes;
    Engine::Ref<Engine::Collider> m_HeadTargetingCollider;
    Engine::Ref<Engine::Collider> m_BodyTargetingCollider;
    float m_AgentRadius = 0.5f;
    /// The bone names of the head and of the body's hit areas, when the parts come from the ragdoll.
    std::string m_HeadBone = "Head";
    std::string m_BodyBone = "Spine_02";

    Engine::Weak<Zombie> m_Zombie;
    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
    ElementType m_ElementType = ElementType::None;
    Engine::Ref<Engine::Material> m_Material;
    std::string m_OrigShader;
    Engine::Ref<Engine::Material> m_OutlineMaterial;
    /// The model's glowing parts as it comes, and this skin's copies of them that take the element's colour.
    std::vector<Engine::Ref<Engine::Material>> m_AccentSources;
    std::vector<Engine::Ref<Engine::Material>> m_Accents;
    bool m_OutLine = false;
    bool m_ExactVisualBounds = false;
    Engine::Tween m_Blink;
    Engine::Routine m_SurfaceRotationCoroutine;
    std::vector<Holder> m_AttachmentHolders;
    std::vector<Holder> m_AfterDeathHolders;
    bool m_PartsBuilt = false;
    bool m_AfterDeathRecorded = false;
};

inline void Describe(Engine::EnumType<ZombieSkin::Color>& type) {
    KELVO_ENUM_VALUES(type, ZombieSkin::Color, Random, Classic, Red, Blue, Green);
}

}  // namespace Kelvo
