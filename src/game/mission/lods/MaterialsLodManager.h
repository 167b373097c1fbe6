#pragma once
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Engine {
class Material;
}

namespace Kelvo {

class GameCamera;
class MaterialsLod;
class PlayerController;

/// Swaps the materials of registered scenery between their near and their far sets by the distance to the game
/// camera, ten times a second of real time. Only what some camera sees is touched: the rest keeps its set.
class MaterialsLodManager : public Tarnwick::Core::GameManager {
public:
    using MaterialSet = std::vector<Engine::Ref<Engine::Material>>;

    /// Far sets are equal when they hold the same materials in the same slots.
    struct MaterialsArrayComparer {
        bool operator()(const MaterialSet& a, const MaterialSet& b) const { return a == b; }
        size_t operator()(const MaterialSet& set) const;
    };

    static void Describe(Engine::Type<MaterialsLodManager>& type);
    void Construct(Engine::Ref<PlayerController> player) { m_PlayerController = std::move(player); }

    /// Remembers the lod, and for each of its renderers the set it draws with now beside its far set.
    void RegisterLod(Engine::Ref<MaterialsLod> lod);
    /// One round of the check, from a camera at `cameraPosition`.
    void UpdateLods(Engine::Vector3 cameraPosition);
    /// Whether a renderer that far away draws its far set.
    static bool IsFar(float squaredDistance, float squareDistScale, float distanceForLod) {
        return squaredDistance * squareDistScale > distanceForLod * distanceForLod;
    }

    const std::vector<Engine::Ref<MaterialsLod>>& lods() const { return m_Lods; }

private:
    void Start() override;
    Engine::Task<> CheckLods();
    void UpdateLod(MaterialsLod& lod, Engine::Vector3 cameraPosition);

    std::vector<Engine::Ref<MaterialsLod>> m_Lods;
    std::unordered_map<MaterialSet, std::pair<MaterialSet, MaterialSet>, MaterialsArrayComparer, MaterialsArrayComparer>
        m_Materials;
    Engine::Ref<GameCamera> m_GameCamera;
    Engine::Ref<PlayerController> m_PlayerController;
    float m_DistanceForLod = 20;
    std::vector<MaterialSet> m_Scratch;
};

}  // namespace Kelvo
