// The gallery's page of the enemies: each kind's body in each element, in a row, and the bodies of the figures
// that are not people beside them, as a player would tell them apart at a distance.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/drive/ContactSheet.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/Gallery.h"
#include "engine/platform/Window.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/rendering/SceneCamera.h"
#include "engine/world/rendering/WorldRendering.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/bosses/arena/ArenaBoss.h"

namespace Kelvo {

namespace {

constexpr int kWidth = 1080, kHeight = 480;
const ElementType kElements[] = {ElementType::Kinetic, ElementType::Toxic, ElementType::Magnetic, ElementType::Nuclear,
                                 ElementType::Electric};

/// A skin of the template standing at the place, in the colour and the element.
void Stand(const Engine::Ref<ZombieSkin>& skinTemplate, Engine::Vector3 at, ZombieSkin::Color color,
           ElementType element) {
    auto made = Engine::Instantiate(skinTemplate->gameObject(), nullptr);
    if (!made) return;
    made->transform().SetPositionAndRotation(at, Engine::Quaternions::Euler(Engine::Vector3(0, 180, 0)));
    if (auto skin = made->GetComponent<ZombieSkin>()) {
        skin->Init(nullptr);
        skin->SetVisual(color, element);
    }
}

/// The box of everything drawn in the studio, measured, since a figure's legs, gear or floating height may reach
/// beyond what its kind's size says; with nothing drawn, the box of the width and height on the ground.
Engine::Bounds WhatStands(float width, float height) {
    Engine::Bounds total = Engine::Bounds::Empty();
    Engine::WorldRendering::PushAll();
    for (const Engine::Ref<Engine::MeshInstance>& instance : Engine::WorldRendering::world().instances())
        if (instance->enabled && instance->mesh)
            total.Encapsulate(instance->mesh->bounds().Transformed(instance->matrix));
    if (total.IsEmpty())
        return Engine::Bounds::MinMax(Engine::Vector3(-width / 2, 0, -0.5f), Engine::Vector3(width / 2, height, 0.5f));
    return total;
}

/// The studio with its camera framing a row of figures of the width, as tall as the tallest, whole and with a
/// margin, seen from the front and a little above.
Engine::WindowImage Row(Engine::Application& app, float width, float height) {
    Engine::Ref<Engine::GameObject> camera = Engine::GameObject::Find("Camera");
    if (!camera) return {};
    Engine::DriveSession(app).Pass(0.2f);
    const Engine::Bounds row = WhatStands(width, height);
    constexpr float kFieldOfView = 40, kMargin = 1.12f;
    const float halfHeight = std::tan(glm::radians(kFieldOfView / 2));
    const float halfWidth = halfHeight * static_cast<float>(kWidth) / kHeight;
    // From the front face of the box, far enough for both its width and its height to fit.
    const float distance = row.extents.z + std::max(row.extents.x / halfWidth, row.extents.y / halfHeight) * kMargin;
    camera->transform().SetPosition(row.center + Engine::Vector3(0, distance * 0.12f, -distance));
    camera->transform().LookAt(row.center);
    if (auto lens = camera->GetComponent<Engine::SceneCamera>()) {
        lens->SetFieldOfView(kFieldOfView);
        lens->SetClipPlanes(0.1f, distance * 3);
    }
    app.window().SetSize(kWidth, kHeight);
    Engine::WindowImage picture = app.Picture();
    app.window().SetSize(540, 960);
    return picture;
}

bool OpenStudio() {
    Engine::Ref<Engine::Scene> scene = Engine::SceneManager::Load("scenes/test/studio", Engine::LoadSceneMode::Single);
    if (!scene) return false;
    Engine::SceneManager::SetActive(*scene);
    return true;
}

Engine::WindowImage KindInElements(Engine::Application& app, const std::string& kindName) {
    auto kind = Engine::DefinitionAssets::Load<ZombieType>("definitions/enemies/" + kindName);
    if (!kind || !OpenStudio()) return {};
    kind->LoadSkinAssetsAsync().Forget();
    if (kind->zombieSkins.empty()) return {};
    const float spacing =
        1.3f * kind->size * (kind->enemyCharacterType == ZombieType::EnemyCharacterType::Regular ? 1 : 1.4f);
    const ZombieSkin::Color color =
        kind->alienColor == ZombieSkin::Color::Random ? ZombieSkin::Color::Classic : kind->alienColor;
    for (size_t i = 0; i < std::size(kElements); ++i)
        Stand(kind->zombieSkins.front(), Engine::Vector3((static_cast<float>(i) - 2) * spacing, 0, 0), color,
              kElements[i]);
    return Row(app, spacing * 5, 2.2f * kind->size);
}

Engine::WindowImage Rigs(Engine::Application& app) {
    if (!OpenStudio()) return {};
    const struct {
        const char* prefab;
        float x;
    } rigs[] = {{"prefabs/enemies/skins/WalkerSkin", -5.2f},
                {"prefabs/enemies/skins/ZombieSpiderSkin", -3.6f},
                {"prefabs/enemies/skins/TheHeadSkin", -1.8f},
                {"prefabs/enemies/skins/SpiderTitanSkin", 2.6f}};
    for (const auto& rig : rigs) {
        auto prefab = Engine::SceneFile::Prefab(rig.prefab);
        auto skin = prefab ? prefab->GetComponent<ZombieSkin>() : nullptr;
        if (skin) Stand(skin, Engine::Vector3(rig.x, 0, 0), ZombieSkin::Color::Classic, ElementType::Toxic);
    }
    return Row(app, 13, 4.6f);
}

/// The five titans side by side, each in its own gear and colours.
Engine::WindowImage Titans(Engine::Application& app) {
    if (!OpenStudio()) return {};
    const char* kinds[] = {"TitanRocket", "TitanArenaLike", "TitanMonstrosity", "TitanInfestedDrone", "TitanIronSkin"};
    constexpr float kSpacing = 6.5f;
    for (size_t i = 0; i < std::size(kinds); ++i) {
        auto prefab = Engine::SceneFile::Prefab(std::string("prefabs/enemies/skins/") + kinds[i] + "Skin");
        auto skin = prefab ? prefab->GetComponent<ZombieSkin>() : nullptr;
        if (skin)
            Stand(skin, Engine::Vector3((static_cast<float>(i) - 2) * kSpacing, 0, 0), ZombieSkin::Color::Classic,
                  ElementType::Nuclear);
    }
    return Row(app, kSpacing * 5, 5.5f);
}

/// The arena boss in each of its element looks, floating in a row.
Engine::WindowImage ArenaBossInElements(Engine::Application& app) {
    auto prefab = Engine::SceneFile::Prefab("prefabs/enemies/bosses/ArenaBoss");
    if (!prefab || !OpenStudio()) return {};
    constexpr float kSpacing = 4.4f;
    for (size_t i = 0; i < std::size(kElements); ++i) {
        auto made = Engine::Instantiate(*prefab, nullptr);
        made->transform().SetPositionAndRotation(Engine::Vector3((static_cast<float>(i) - 2) * kSpacing, 2.6f, 0),
                                                 Engine::Quaternions::Euler(Engine::Vector3(0, 180, 0)));
        if (auto boss = made->GetComponent<ArenaBoss>()) boss->ShowElement(kElements[i]);
    }
    return Row(app, kSpacing * 5, 5.2f);
}

const Engine::GalleryRegistration g_Walker("enemy-walker", "enemies",
                                           [](Engine::Application& app) { return KindInElements(app, "Walker"); });
const Engine::GalleryRegistration g_Runner("enemy-runner", "enemies", [](Engine::Application& app) {
    return KindInElements(app, "ZombieRunner_r");
});
const Engine::GalleryRegistration g_Brute("enemy-brute", "enemies",
                                          [](Engine::Application& app) { return KindInElements(app, "Brute"); });
const Engine::GalleryRegistration g_ProtectedSpawner("enemy-protected-spawner-boss", "enemies",
                                                     [](Engine::Application& app) {
                                                         return KindInElements(app, "ProtectedSpawnerBoss");
                                                     });
const Engine::GalleryRegistration g_ArenaBoss("enemy-arena-boss", "enemies", ArenaBossInElements);
const Engine::GalleryRegistration g_Rigs("enemy-rigs", "enemies", Rigs);
const Engine::GalleryRegistration g_Titans("enemy-titans", "enemies", Titans);
const Engine::GalleryRegistration g_JetPacker("enemy-jet-packer", "enemies", [](Engine::Application& app) {
    return KindInElements(app, "JetPacker");
});
const Engine::GalleryRegistration g_JetPackerBoss("enemy-jet-packer-boss", "enemies", [](Engine::Application& app) {
    return KindInElements(app, "JetPackerBoss");
});
const Engine::GalleryRegistration g_TheHead("enemy-the-head", "enemies",
                                            [](Engine::Application& app) { return KindInElements(app, "TheHead"); });
const Engine::GalleryRegistration g_Spider("enemy-spider", "enemies",
                                           [](Engine::Application& app) { return KindInElements(app, "Spider"); });

/// Figures of the skins side by side at the spacing, each in its own colours, to tell them apart at a glance. Four
/// to a picture, so that each stands tall enough to be told at the distance of a fight.
Engine::WindowImage LineUp(Engine::Application& app, std::initializer_list<const char*> skins, float spacing) {
    if (!OpenStudio()) return {};
    float x = -spacing * static_cast<float>(skins.size() - 1) / 2;
    for (const char* name : skins) {
        auto prefab = Engine::SceneFile::Prefab(std::string("prefabs/enemies/skins/") + name);
        auto skin = prefab ? prefab->GetComponent<ZombieSkin>() : nullptr;
        if (skin) Stand(skin, Engine::Vector3(x, 0, 0), ZombieSkin::Color::Classic, ElementType::None);
        x += spacing;
    }
    return Row(app, spacing * static_cast<float>(skins.size()), 3.4f);
}

const Engine::GalleryRegistration g_Elites("enemy-elites", "enemies", [](Engine::Application& app) {
    return LineUp(app, {"KamikazeSkin", "ShadowSkin", "EliteBruteSkin", "EliteRiotSkin"}, 1.6f);
});
const Engine::GalleryRegistration g_EliteBosses("enemy-elite-bosses", "enemies", [](Engine::Application& app) {
    return LineUp(
        app, {"RockThrowerBossSkin", "EliteRiotBossSkin", "ShadowBossSkin", "StunBruteBossSkin", "BloaterBossSkin"},
        2.4f);
});
#define KELVO_KIND_PICTURE(variable, picture, kind)                \
    const Engine::GalleryRegistration variable(picture, "enemies", \
                                               [](Engine::Application& app) { return KindInElements(app, kind); })
KELVO_KIND_PICTURE(g_Kamikaze, "enemy-kamikaze", "Kamikaze");
KELVO_KIND_PICTURE(g_Shadow, "enemy-shadow", "Shadow");
KELVO_KIND_PICTURE(g_EliteBrute, "enemy-elite-brute", "EliteBrute");
KELVO_KIND_PICTURE(g_EliteRiot, "enemy-elite-riot", "EliteRiot");
KELVO_KIND_PICTURE(g_EliteRiotBoss, "enemy-elite-riot-boss", "EliteRiotBoss");
KELVO_KIND_PICTURE(g_ShadowBoss, "enemy-shadow-boss", "ShadowBoss");
KELVO_KIND_PICTURE(g_StunBruteBoss, "enemy-stun-brute-boss", "StunBruteBoss");
KELVO_KIND_PICTURE(g_RockThrowerBoss, "enemy-rock-thrower-boss", "RockThrowerBoss");
KELVO_KIND_PICTURE(g_BloaterBoss, "enemy-bloater-boss", "BloaterBoss");
#undef KELVO_KIND_PICTURE

}  // namespace

}  // namespace Kelvo
