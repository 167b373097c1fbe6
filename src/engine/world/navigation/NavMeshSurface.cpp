#include "engine/world/navigation/NavMeshSurface.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBake.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/Scene.h"
#include "engine/world/SceneWorlds.h"
#include "engine/world/navigation/OffMeshLink.h"
#include "engine/world/physics/BoxObstacles.h"
#include "engine/world/rendering/ModelGeometry.h"

namespace Engine {

KELVO_REGISTER(NavMeshSurface);

namespace {

template <class T>
std::vector<Ref<T>> InScene(const Scene& scene) {
    std::vector<Ref<T>> found;
    for (const Ref<GameObject>& root : scene.roots())
        for (Ref<T>& each : root->GetComponentsInChildren<T>()) found.push_back(std::move(each));
    return found;
}

std::string FileName(const Scene& scene) {
    std::string name = scene.key().empty() ? scene.name() : scene.key();
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ' ') c = '_';
    return name;
}

}  // namespace

void NavMeshSurface::Awake() {
    if (!m_Mesh) Load();
}

std::filesystem::path NavMeshSurface::bakedFile() const {
    std::filesystem::path root = ResourceIndex::roots().empty() ? "content" : ResourceIndex::roots().front();
    Scene* scene = gameObject().scene();
    return root / "navigation" / ((scene ? FileName(*scene) : gameObject().name()) + ".nav");
}

NavBakeInputs NavMeshSurface::CollectInputs() const {
    NavBakeInputs inputs;
    inputs.layerMask = static_cast<uint32_t>(m_LayerMask);
    Scene* scene = gameObject().scene();
    if (!scene) return inputs;
    AddModelGeometry(*scene, inputs);
    AddBoxObstacles(*scene, inputs);
    for (const Ref<OffMeshLink>& link : InScene<OffMeshLink>(*scene)) inputs.links.push_back(link->ToDesc());
    return inputs;
}

bool NavMeshSurface::Load() {
    std::filesystem::path file = bakedFile();
    std::vector<uint8_t> bytes;
    if (!m_BakeAlways) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    try {
        if (bytes.empty()) {
            NavBakeSettings settings;
            settings.agentRadius = m_AgentRadius;
            settings.agentHeight = m_AgentHeight;
            settings.agentClimb = m_AgentClimb;
            settings.cellSize = m_CellSize;
            bytes = BakeNavMesh(CollectInputs(), settings);
            std::error_code error;
            std::filesystem::create_directories(file.parent_path(), error);
            std::ofstream out(file, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!out) Log::Warning("#World# the navigation mesh cannot be kept at {}", file.string());
        }
        m_Mesh = NavMesh::Load(bytes);
    } catch (const std::exception& error) {
        Log::Error("#World# no navigation mesh for '{}': {}", gameObject().name(), error.what());
        return false;
    }
    BindLinks();
    if (Scene* scene = gameObject().scene()) SceneWorlds::SetCrowd(*scene, New<NavCrowd>(m_Mesh, 100));
    return true;
}

void NavMeshSurface::BindLinks() {
    Scene* scene = gameObject().scene();
    if (!scene) return;
    int index = 0;
    for (const Ref<OffMeshLink>& link : InScene<OffMeshLink>(*scene)) link->Bind(m_Mesh, index++);
}

}  // namespace Engine
