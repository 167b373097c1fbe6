#include "engine/app/Application.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/Gallery.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/rendering/Lighting.h"
#include "engine/world/street/StreetDirector.h"
#include "engine/world/street/StreetZombie.h"

// The gallery's pages of the 3D world: the street test scene by day and by night, and a fight in it.
namespace Engine {

namespace {

// The street's own pictures count frames of 1/30 s.
constexpr float kFrame = 1.0f / 30.0f;

/// The street loaded and active, with its director and the player that holds the camera; empty when the street
/// or its figures are missing.
struct Street {
    Ref<StreetDirector> director;
    Ref<GameObject> player;

    static Street Load() {
        Ref<Scene> scene = SceneManager::Load("scenes/test/street", LoadSceneMode::Single);
        if (!scene) return {};
        SceneManager::SetActive(*scene);
        Ref<GameObject> director = GameObject::Find("Director");
        return {director ? director->GetComponent<StreetDirector>() : Ref<StreetDirector>(),
                GameObject::Find("Player")};
    }
    explicit operator bool() const { return director && player; }
    void Aim(const Vector3& at) { player->transform().LookAt(at); }
};

WindowImage StreetIn(Application& app, const char* lighting) {
    Street street = Street::Load();
    if (!street) return {};
    DriveSession(app).Pass(60 * kFrame);
    street.Aim(street.player->transform().position() + Vector3(-0.05f, 0.05f, 1));
    if (auto light = Lighting::Find(lighting)) light->Apply();
    return app.Picture();
}

WindowImage Fight(Application& app) {
    Street street = Street::Load();
    if (!street) return {};
    DriveSession session(app);
    // Long enough for the first figures to come close.
    session.Pass(1110 * kFrame);
    Ref<StreetZombie> first = street.director->NearestZombie();
    if (!first) return {};
    street.Aim(first->aimPoint());
    street.director->Fire();
    session.Pass(9 * kFrame);
    // Between the falling one and the next, so both are in sight as the rifle fires again.
    if (Ref<StreetZombie> next = street.director->NearestZombie()) {
        street.Aim(next->aimPoint() * 0.8f + first->aimPoint() * 0.2f);
        street.director->Fire();
    }
    return app.Picture();
}

const GalleryRegistration g_WorldPages[] = {
    {"world-street-day", "world", [](Application& app) { return StreetIn(app, "day"); }},
    {"world-street-night", "world", [](Application& app) { return StreetIn(app, "night"); }},
    {"world-fight", "world", Fight},
};

}  // namespace

}  // namespace Engine
