/*
 * Provides a scene's navigation mesh, from a kept file when one matches and by baking otherwise.
 * `Load` gathers the inputs, hashes them with the settings into a file name, and reads that file
 * or bakes and writes it. It then binds the scene's links to the mesh and gives the scene a new
 * crowd, which agents notice in their `Update`. The order in which links are collected matters,
 * since `BindLinks` numbers them by the same walk.
 */
#include "engine/world/navigation/NavMeshSurface.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBake.h"
#include "engine/navigation/NavMeshFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/Scene.h"
#include "engine/world/SceneWorlds.h"
#include "engine/world/navigation/NavMeshModifierVolume.h"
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

/// A flying volume's layer: its floor, which the bake lifts by the flying height, over the ground it leaves as it
/// is. Both faces, so that either winding reads as a floor.
void AddFlyingFloor(const NavAreaVolume& box, NavBakeInputs& inputs) {
    // A reference into the vector: adding another mesh while it is in use could leave it dangling.
    NavBakeMesh& floor = inputs.meshes.emplace_back();
    floor.area = NavArea::Fly;
    floor.layer = 0;
    const float y = box.min.y;
    floor.vertices = {
        {box.min.x, y, box.min.z}, {box.max.x, y, box.min.z}, {box.min.x, y, box.max.z}, {box.max.x, y, box.max.z}};
    // Corners 0 and 1 lie at min z, 2 and 3 at max z. The first two triangles share the diagonal
    // from 1 to 2 and cover the rectangle; the last two repeat them with the opposite winding.
    floor.indices = {0, 2, 1, 1, 2, 3, 0, 1, 2, 1, 3, 2};
}

std::string FileName(const Scene& scene) {
    std::string name = scene.key().empty() ? scene.name() : scene.key();
    // A slash would otherwise make a subdirectory: "scenes/level 1" becomes "scenes_level_1".
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ' ') c = '_';
    return name;
}

/// FNV-1a over the bytes of the bake's inputs; only tells one bake's file from another's.
class Fingerprinter {
public:
    template <class T>
    void Add(const T& value) {
        // Hashes the value's bytes as they lie in memory, so a type with pointers or padding could
        // give equal values different hashes.
        const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
        for (size_t i = 0; i < sizeof(T); ++i) m_Hash = (m_Hash ^ bytes[i]) * 1099511628211ull;
    }
    template <class T>
    void AddAll(const std::vector<T>& values) {
        // The count goes first so that moving an element between neighbouring lists changes the
        // hash: {1, 2}, {3} differs from {1}, {2, 3}.
        Add(values.size());
        for (const T& value : values) Add(value);
    }
    uint64_t value() const { return m_Hash; }

private:
    uint64_t m_Hash = 14695981039346656037ull;
};

// Whatever affects the bake has to be added here. An input left out could change without changing
// the file name, and `Load` would then take the old mesh. The format version is included so that
// files of another version are not matched.
uint64_t Fingerprint(const NavBakeInputs& inputs, const NavBakeSettings& settings) {
    Fingerprinter print;
    print.Add(NavMeshFile::Version);
    for (const NavBakeMesh& mesh : inputs.meshes) {
        print.AddAll(mesh.vertices);
        print.AddAll(mesh.indices);
        print.Add(mesh.layer);
        print.Add(mesh.area);
        print.Add(mesh.solid);
    }
    for (const NavLinkDesc& link : inputs.links) {
        print.Add(link.start);
        print.Add(link.end);
        print.Add(link.radius);
        print.Add(link.bidirectional);
        print.Add(link.area);
    }
    for (const NavAreaVolume& volume : inputs.volumes) {
        print.Add(volume.min);
        print.Add(volume.max);
        print.Add(volume.area);
    }
    print.Add(inputs.boundsMin);
    print.Add(inputs.boundsMax);
    print.Add(inputs.layerMask);
    print.Add(settings);
    return print.value();
}

// A failed write only warns: `Load` still has the bytes in memory, and the next load bakes again.
void Keep(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) Log::Warning("#World# the navigation mesh cannot be kept at {}", file.string());
}

/// The build's generated content beside the program, where bakes are kept; never the written tree.
std::filesystem::path GeneratedContent() {
    std::error_code error;
    // This link exists on Linux; where it cannot be read, the first content root is used, or a
    // relative "content" when there are no roots.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return program.parent_path() / "content";
    return ResourceIndex::roots().empty() ? "content" : ResourceIndex::roots().front();
}

}  // namespace

void NavMeshSurface::Awake() {
    // A mesh already loaded by an earlier `Load` is kept.
    if (!m_Mesh) Load();
}

// Collects and hashes the whole scene's inputs on each call, so it is no cheap getter; it bakes
// nothing.
std::filesystem::path NavMeshSurface::bakedFile() const { return BakedFile(Fingerprint(CollectInputs(), Settings())); }

std::filesystem::path NavMeshSurface::BakedFile(uint64_t fingerprint) const {
    std::filesystem::path root = GeneratedContent();
    Scene* scene = gameObject().scene();
    std::string name = scene ? FileName(*scene) : gameObject().name();
    // The hash is padded to 16 hex digits, so 255 ends the name in "-00000000000000ff.nav".
    return root / "navigation" / fmt::format("{}-{:016x}.nav", name, fingerprint);
}

NavBakeSettings NavMeshSurface::Settings() const {
    NavBakeSettings settings;
    settings.agentRadius = m_AgentRadius;
    settings.agentHeight = m_AgentHeight;
    settings.agentClimb = m_AgentClimb;
    settings.cellSize = m_CellSize;
    return settings;
}

NavBakeInputs NavMeshSurface::CollectInputs() const {
    NavBakeInputs inputs;
    inputs.layerMask = static_cast<uint32_t>(m_LayerMask);
    Scene* scene = gameObject().scene();
    // Without a scene only the layer mask is filled in.
    if (!scene) return inputs;
    AddModelGeometry(*scene, inputs);
    AddBoxObstacles(*scene, inputs);
    for (const Ref<OffMeshLink>& link : InScene<OffMeshLink>(*scene)) inputs.links.push_back(link->ToDesc());
    for (const Ref<NavMeshModifierVolume>& volume : InScene<NavMeshModifierVolume>(*scene)) {
        const NavAreaVolume box = volume->ToVolume();
        if (box.area == NavArea::Fly)
            AddFlyingFloor(box, inputs);
        else
            inputs.volumes.push_back(box);
    }
    // A size of zero leaves the bounds at their defaults. Otherwise they are used as given,
    // without the object's transform: center 2 and size 10 on an axis give -3 to 7.
    if (m_VolumeSize != Vector3(0)) {
        inputs.boundsMin = m_VolumeCenter - glm::abs(m_VolumeSize) * 0.5f;
        inputs.boundsMax = m_VolumeCenter + glm::abs(m_VolumeSize) * 0.5f;
    }
    return inputs;
}

// One event shared by all surfaces, created on first use so that it can be subscribed to during
// static initialization.
Event<NavMeshSurface&>& NavMeshSurface::BeforeBake() {
    static Event<NavMeshSurface&> before;
    return before;
}

Event<NavMeshSurface&>& NavMeshSurface::AfterBake() {
    static Event<NavMeshSurface&> after;
    return after;
}

bool NavMeshSurface::Load() {
    // Raised before the inputs are collected, so what a listener changes in the scene enters the
    // bake and the hash. It is raised even when a kept file is then used.
    BeforeBake().Raise(*this);
    // The destructor raises `AfterBake` on every way out, failure included, so listeners can undo
    // what they did in `BeforeBake`.
    struct After {
        NavMeshSurface& surface;
        ~After() { AfterBake().Raise(surface); }
    } after{*this};
    // The file is named by what went into it, so changed geometry or settings bake anew.
    NavBakeInputs inputs = CollectInputs();
    NavBakeSettings settings = Settings();
    std::filesystem::path file = BakedFile(Fingerprint(inputs, settings));
    std::vector<uint8_t> bytes;
    if (!m_BakeAlways) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    try {
        // A forced bake, a missing file and an empty one all arrive here with no bytes.
        if (bytes.empty()) {
            bytes = BakeNavMesh(inputs, settings);
            Keep(file, bytes);
        }
        // If baking or loading throws, this assignment is not reached: an earlier mesh and crowd
        // stay in place.
        m_Mesh = NavMesh::Load(bytes);
    } catch (const std::exception& error) {
        Log::Error("#World# no navigation mesh for '{}': {}", gameObject().name(), error.what());
        return false;
    }
    BindLinks();
    if (Scene* scene = gameObject().scene()) SceneWorlds::SetCrowd(*scene, New<NavCrowd>(m_Mesh, m_MaxAgents));
    return true;
}

void NavMeshSurface::BindLinks() {
    Scene* scene = gameObject().scene();
    if (!scene) return;
    int index = 0;
    // Indices must match the order of `inputs.links`, so a filter or a new order here has to be
    // made in `CollectInputs` too.
    for (const Ref<OffMeshLink>& link : InScene<OffMeshLink>(*scene)) link->Bind(m_Mesh, index++);
}

}  // namespace Engine
