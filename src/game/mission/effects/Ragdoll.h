#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Ragdoll.h"
#include "engine/scene/Component.h"
#include "game/mission/effects/ParticlesSystem.h"

namespace Engine {
class RagdollComponent;
class Material;
}  // namespace Engine

namespace Kelvo {

class SettingsManager;

/// A cuttable limb of a figure: its bone, what kind of limb it is, and the loose copy of it that flies off.
class Limb : public Engine::Object {
public:
    /// Flags; a set matches a limb that has no flag outside it, so both arms and the head are Left, Right, Arm and
    /// Head together, and `All` matches every limb.
    enum Tag : int32_t { Any = 0, Left = 1, Right = 2, Arm = 4, Leg = 8, Head = 16, All = -1 };

    bool Matches(int32_t tags) const { return (m_Tags & ~tags) == 0; }

    Engine::Ref<Engine::Transform> bone;
    int32_t tags() const { return m_Tags; }
    bool detached() const { return m_Detached; }
    /// The loose copy that flies once the limb is off, or none.
    const Engine::Ref<Engine::GameObject>& piece() const { return m_Piece; }

private:
    friend class Ragdoll;
    int32_t m_Tags = Any;
    bool m_Detached = false;
    /// The bones of the limb and below: the skin draws them at the stump once it is off.
    std::vector<std::string> m_Joints;
    Engine::Ref<Engine::GameObject> m_Piece;
    Engine::Ref<Engine::Transform> m_PieceParent;
    Engine::Vector3 m_PieceLocalPosition{0};
    Engine::Quaternion m_PieceLocalRotation{1, 0, 0, 0};
    /// The loose copy's own materials from the model, the flesh first.
    std::vector<Engine::Ref<Engine::Material>> m_PieceMaterials;
};

/// The ragdoll of an enemy's skin with its cuttable limbs, read from the model: it falls with the tracked speed of
/// the bones, takes pushes, and throws limbs off as loose pieces, the stump closing over where each was.
class Ragdoll : public Engine::Component {
public:
    /// The measuring of the bones' velocities while the figure lives.
    using ComputeVelocitiesJob = Engine::RagdollVelocityJob;

    static void Describe(Engine::Type<Ragdoll>& type);
    void Costruct(Engine::Ref<ParticlesSystem> particlesSystem, Engine::Ref<SettingsManager> settingsManager);

    /// Limbs back on, bodies following the animation again.
    void ResetRagdoll();
    void GoRagdoll();
    bool isRagdoll() const;
    /// Pushes and spins the whole fallen figure.
    void AddExternalForce(Engine::Vector3 force, Engine::Vector3 angularForce);
    /// Every attached limb matching the tags, pushed away from the position with forces drawn from the ranges.
    void DetachLimbs(int32_t tags, Engine::Vector3 position, Engine::Vector2 minMaxForce = {5, 12},
                     Engine::Vector2 minMaxAngularForce = {1, 2});
    /// Throws the limb off, unless gore is toned down or it is off already.
    void DetachLimb(const Engine::Ref<Limb>& limb, Engine::Vector3 force, Engine::Vector3 angular);
    /// The limb nearest the point, with a random spin.
    void DetachLimb(Engine::Vector3 hitPosition, Engine::Vector3 force);
    /// The limb whose bone's hit box is nearest the point, cut or not, when its squared distance is below the range.
    Engine::Ref<Limb> GetNearestLimb(Engine::Vector3 valueHitPosition, float searchRange) const;
    /// Whether a cut limb has every flag of the set; `Any` asks whether any limb is cut.
    bool IsLimbDetached(int32_t tags) const;
    int detachedLimbCount() const;
    /// Gives the limbs' loose pieces the material, so they wear the body's look. Their glowing parts (eyes, marks)
    /// keep a glow: the one `accentFor` gives for the model's own material, else that material.
    void ChangeLimbsMaterial(
        const Engine::Ref<Engine::Material>& material,
        const std::function<Engine::Ref<Engine::Material>(const Engine::Material*)>& accentFor = {});
    void ChangeBloodColor(Engine::Color color) { bloodColor = color; }
    /// The bodies draw between physics steps, for a camera that follows them.
    void EnableRigidBodyInterpolation();
    const std::vector<Engine::Ref<Limb>>& limbs() const;
    Engine::Ref<Engine::RagdollComponent> physics() const;

    bool enableProjection = true;
    bool playBloodParticles = true;
    /// Above 0 the bones' velocities are measured while it lives and kept as it falls.
    float velocityLerp = 0.2f;
    /// The share of the measured spin kept as it falls; 0 or less gives none.
    float keepAngularMomentum = 0.4f;
    Engine::Color bloodColor{0.5f, 0, 0, 1};

private:
    void FindLimbs() const;
    /// Hands the tracking settings to the physics skeleton.
    void ApplyTracking(Engine::RagdollComponent& body) const;
    void CollapseSkin(const Limb& limb, bool collapse) const;
    void PutPieceBack(Limb& limb) const;
    void Bleed(Engine::Transform& bone) const;
    bool lowGore() const;

    mutable std::vector<Engine::Ref<Limb>> m_Limbs;
    mutable bool m_LimbsFound = false;
    Engine::Ref<PooledParticle> m_Blood;
    /// The player's settings: with gore toned down, limbs stay on. They are read at each cut, since the pause
    /// screen can change them in the middle of a fight.
    Engine::Ref<SettingsManager> m_SettingsManager;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
};

}  // namespace Kelvo
