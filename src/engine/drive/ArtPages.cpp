#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Pose.h"
#include "engine/animation/Skeleton.h"
#include "engine/app/Application.h"
#include "engine/drive/ContactSheet.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/Gallery.h"
#include "engine/drive/ModelViews.h"
#include "engine/platform/Window.h"
#include "engine/render/Model.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/Descendants.h"
#include "engine/world/rendering/Lighting.h"
#include "engine/world/rendering/ModelRenderer.h"
#include "engine/world/rendering/SceneCamera.h"

// The gallery's pages of the art kit: every model from three sides, every clip of every figure as a strip of
// frames, and the street seen from above.
namespace Engine {

namespace {

constexpr int kViewWidth = 360, kViewHeight = 480;
constexpr int kFramesPerClip = 6;
// The game's own portrait proportions, so that the hands stand where the player sees them.
constexpr int kFrameWidth = 216, kFrameHeight = 384;

/// The studio loaded and active with one model at the origin; empty when either is missing.
struct Studio {
    Ref<ModelRenderer> model;
    Ref<GameObject> camera;
    Bounds bounds;

    static Studio Open(const std::string& key) {
        Ref<Scene> scene = SceneManager::Load("scenes/test/studio", LoadSceneMode::Single);
        if (!scene) return {};
        SceneManager::SetActive(*scene);
        Studio studio;
        studio.camera = GameObject::Find("Camera");
        Ref<GameObject> object = GameObject::Create("Model");
        // Built as it wakes, once it knows its model.
        object->SetActive(false);
        studio.model = object->AddComponent<ModelRenderer>();
        studio.model->SetModel(key);
        object->SetActive(true);
        if (!studio.camera || !studio.model->model()) return {};
        studio.bounds = ModelBounds(*studio.model->model());
        return studio;
    }
    explicit operator bool() const { return model && camera; }

    /// Puts the camera on a bearing round the model (0 in front of it, where it faces), a little above, at a
    /// distance that fits the whole model into the view. The model turns rather than the camera, so that every
    /// view is lit alike: the studio's key light falls from the camera's left when the camera stands at its right.
    void View(float bearingDegrees, float elevationDegrees = 12,
              float aspect = static_cast<float>(kViewWidth) / kViewHeight) {
        constexpr float kLitBearing = 90;
        const float fieldOfView = 30;
        float radius = std::max(glm::length(bounds.extents), 0.05f);
        // The narrower of the two angles of the view decides.
        float halfAngle = std::atan(std::tan(glm::radians(fieldOfView / 2)) * std::min(aspect, 1.f));
        float distance = radius / std::sin(halfAngle) * 1.02f;
        const Quaternion turn = Quaternions::Euler(Vector3(0, kLitBearing - bearingDegrees, 0));
        model->transform().SetRotation(turn);
        const Vector3 center = turn * bounds.center;
        float bearing = glm::radians(kLitBearing), elevation = glm::radians(elevationDegrees);
        Vector3 offset(std::sin(bearing) * std::cos(elevation), std::sin(elevation),
                       std::cos(bearing) * std::cos(elevation));
        camera->transform().SetPosition(center + offset * distance);
        camera->transform().LookAt(center);
        if (Ref<SceneCamera> lens = camera->GetComponent<SceneCamera>()) {
            lens->SetFieldOfView(fieldOfView);
            lens->SetClipPlanes(std::max(distance - radius * 1.5f, 0.05f), distance + radius * 2);
        }
    }

    void FromTheEye() {
        camera->transform().SetPositionAndRotation(Vector3(0), Quaternion(1, 0, 0, 0));
        if (Ref<SceneCamera> lens = camera->GetComponent<SceneCamera>()) {
            lens->SetFieldOfView(50);
            lens->SetClipPlanes(0.02f, 10);
        }
    }

    static Bounds ModelBounds(const Model& model) {
        Bounds total = Bounds::Empty();
        std::vector<Matrix4> world = model.WorldMatrices(Matrix4(1));
        for (size_t node = 0; node < model.nodes.size(); ++node) {
            int mesh = model.nodes[node].mesh;
            if (mesh < 0 || !model.meshes[mesh] || model.nodes[node].hidden) continue;
            const Matrix4& at = model.nodes[node].skin >= 0 ? Matrix4(1) : world[node];
            Bounds part = model.meshes[mesh]->bounds().Transformed(at);
            total.Encapsulate(part.min());
            total.Encapsulate(part.max());
        }
        return total;
    }
};

/// The name of a model's page: the file's name.
std::string LeafName(const std::string& key) { return key.substr(key.rfind('/') + 1); }

WindowImage ThreeViews(Application& app, const std::string& key) {
    Studio studio = Studio::Open(key);
    if (!studio) return {};
    DriveSession(app).Pass(0.1f);
    app.window().SetSize(kViewWidth, kViewHeight);
    // Front, front quarter and back quarter; a long model, such as a gun, would show a sliver end-on, so it is
    // seen first from its side.
    const Vector3& size = studio.bounds.extents;
    const bool elongated = size.z > 2 * std::max(size.x, size.y);
    const std::array<float, 3> bearings = elongated ? std::array{90.f, 35.f, 215.f} : std::array{0.f, 55.f, 215.f};
    std::vector<WindowImage> views;
    for (float bearing : bearings) {
        studio.View(bearing);
        views.push_back(app.Picture());
    }
    app.window().SetSize(540, 960);
    return ContactSheet::Tile(views, 3, kViewWidth);
}

/// Puts a clip's pose at a time on the bones below the model, found by name.
void PoseAt(ModelRenderer& model, const AnimationLibrary& figure, const AnimationClip& clip, double time) {
    Pose pose;
    pose.ResetToBind(*figure.skeleton);
    clip.Sample(time, clip.Bind(*figure.skeleton), pose);
    const auto& bones = figure.skeleton->bones();
    for (size_t i = 0; i < bones.size(); ++i) {
        Transform* bone = FindDescendant(model.transform(), bones[i].name);
        if (!bone) continue;
        const BoneTransform& local = pose.local(static_cast<int>(i));
        bone->SetLocalPosition(local.position);
        bone->SetLocalRotation(local.rotation);
        bone->SetLocalScale(local.scale);
    }
}

WindowImage ClipStrips(Application& app, const std::string& key) {
    auto file = ResourceIndex::Find(key, ".gltf");
    Ref<AnimationLibrary> figure = file ? AnimationLibrary::Load(file->string()) : Ref<AnimationLibrary>();
    if (!figure || figure->clips.empty()) return {};
    Studio studio = Studio::Open(key);
    if (!studio) return {};
    DriveSession(app).Pass(0.1f);
    app.window().SetSize(kFrameWidth, kFrameHeight);
    // A three-quarter view shows limbs that a side view would hide; the hands are seen as their holder sees them,
    // from the eye at their origin, through the weapon camera's lens.
    if (key.find("hands") != std::string::npos)
        studio.FromTheEye();
    else
        studio.View(35.f, 8.f);
    std::vector<WindowImage> frames;
    for (const Ref<AnimationClip>& clip : figure->clips) {
        for (int i = 0; i < kFramesPerClip; ++i) {
            // A looping clip's last frame would repeat its first.
            double part = clip->loop ? double(i) / kFramesPerClip : double(i) / (kFramesPerClip - 1);
            PoseAt(*studio.model, *figure, *clip, part * clip->length);
            frames.push_back(app.Picture());
        }
    }
    app.window().SetSize(540, 960);
    return ContactSheet::Tile(frames, kFramesPerClip, kFrameWidth);
}

WindowImage StreetFromAbove(Application& app) {
    Ref<Scene> scene = SceneManager::Load("scenes/test/street", LoadSceneMode::Single);
    if (!scene) return {};
    SceneManager::SetActive(*scene);
    Ref<GameObject> player = GameObject::Find("Player");
    Ref<GameObject> street = GameObject::Find("Street");
    if (!player || !street) return {};
    // The figures on their way down the street.
    DriveSession(app).Pass(20);
    Ref<ModelRenderer> art = street->GetComponent<ModelRenderer>();
    Bounds bounds = art && art->model() ? Studio::ModelBounds(*art->model()) : Bounds{Vector3(0, 0, 60), Vector3(20)};
    Ref<SceneCamera> lens = player->GetComponent<SceneCamera>();
    if (!lens) return {};
    // Seen from high up, the street's fog would hide it all.
    if (Ref<Lighting> day = Lighting::Find("day")) {
        day->SetFog(false);
        day->SetShadowDistance(bounds.extents.z * 2);
        day->Apply();
    }
    for (const Ref<SceneCamera>& other : player->GetComponentsInChildren<SceneCamera>())
        if (other != lens) other->SetEnabled(false);
    float aspect = 540.f / 960.f;
    lens->SetOrthographic(true, std::max(bounds.extents.z, bounds.extents.x / aspect) * 1.02f);
    lens->SetClipPlanes(1, bounds.extents.y * 2 + 200);
    // North (the street's far end, +z) at the top of the picture.
    player->transform().SetPositionAndRotation(bounds.center + Vector3(0, bounds.extents.y + 100, 0),
                                               glm::quatLookAtLH(Vector3(0, -1, 0), Vector3(0, 0, 1)));
    return app.Picture();
}

/// Registers a page for every model of the art kit and a clip page for every figure with clips, at start.
struct ArtPages {
    ArtPages() {
        Gallery::Add("map-street", "maps", StreetFromAbove);
        for (std::string key :
             {"zombie", "zombie_brute", "zombie_runner", "zombie_spider", "the_head", "spider_titan", "hands_rifle"}) {
            key = "art/models/" + key;
            Gallery::Add("clips-" + LeafName(key), "clips", [key](Application& app) { return ClipStrips(app, key); });
        }
    }
};

const ArtPages g_ArtPages;

/// The models are listed when the gallery draws, since the content folders are known only then.
const GalleryRegistration g_Models("models", "models", [](Application& app) {
    std::vector<WindowImage> pages;
    for (const std::string& key : ResourceIndex::List("art/models", ".gltf")) {
        WindowImage views = ThreeViews(app, key);
        if (views.width > 0) pages.push_back(std::move(views));
    }
    return ContactSheet::Tile(pages, 2, kViewWidth * 2);
});

}  // namespace

WindowImage ModelViews::Side(Application& app, const std::string& key, Vector2Int size, float span) {
    Studio studio = Studio::Open(key);
    if (!studio) return {};
    DriveSession(app).Pass(0.1f);
    const Vector2Int before = app.window().DrawableSize();
    app.window().SetSize(size.x, size.y);
    // Its right side, as it lies on a stand with the muzzle to the right; a long model is framed by its length.
    const float halfLength = span > 0 ? span / 2 : studio.bounds.extents.z;
    studio.bounds.extents.z = std::max(halfLength * 0.55f, studio.bounds.extents.y);
    studio.View(90.f, 8.f, static_cast<float>(size.x) / static_cast<float>(size.y));
    WindowImage picture = app.Picture();
    app.window().SetSize(before.x, before.y);
    return picture;
}

}  // namespace Engine
