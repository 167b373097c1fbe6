#pragma once
#include <optional>
#include <vector>

#include "engine/world/rendering/ModelRenderer.h"

namespace Engine {

class StreetZombie;

/// Runs the street test scene: spawns the figures at the map's `spawn_N` nodes, and fires the rifle, a ray
/// from the main camera, with a muzzle flash, sparks and blood where it hits, from the
/// content's particle effects.
class StreetDirector : public Component {
public:
    static void Describe(Type<StreetDirector>& type) {
        type.Name("Engine::StreetDirector")
            .Base<Component>()
            .Field("street", &StreetDirector::m_Street)
            .Field("zombiePrefab", &StreetDirector::m_ZombiePrefab)
            .Field("zombies", &StreetDirector::m_Count)
            .Field("goal", &StreetDirector::m_Goal)
            .Field("hands", &StreetDirector::m_Hands);
    }

    /// Fires through a point of the main camera's viewport; the zombie hit, if any.
    Ref<StreetZombie> Fire(const Vector2& viewport = {0.5f, 0.5f});
    /// The living zombie nearest the camera, if any.
    Ref<StreetZombie> NearestZombie() const;
    const std::vector<Ref<StreetZombie>>& zombies() const { return m_Zombies; }
    void Spawn();
    /// How many the next `Spawn` makes; the first is at `Start`.
    void SetCount(int count) { m_Count = count; }

private:
    void Start() override;
    void Update() override;
    void Flash(Transform& muzzle);
    void Burst(const Vector3& at, const Vector3& normal, bool flesh);
    /// Plays a particle effect of the content's, under a parent (or the director), for a while.
    void Effect(const char* effect, Transform* parent, const Vector3& at, const Vector3& facing, int layer);

    struct Live {
        Ref<GameObject> object;
        double until;
    };

    Ref<ModelRenderer> m_Street;
    Ref<GameObject> m_ZombiePrefab;
    Ref<ModelRenderer> m_Hands;
    int m_Count = 18;
    Vector3 m_Goal{0, 0, 6};
    std::vector<Ref<StreetZombie>> m_Zombies;
    std::vector<Live> m_Effects;
};

}  // namespace Engine
