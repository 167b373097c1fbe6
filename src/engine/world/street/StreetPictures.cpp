#include "engine/world/street/StreetPictures.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/rendering/Lighting.h"
#include "engine/world/street/StreetDirector.h"
#include "engine/world/street/StreetZombie.h"

namespace Engine {

namespace {

// The roof of the wreck on the left, 15 m down the street, in sight behind the first figures.
const Vector3 kNearestWreck(-1.9f, 1.5f, 17.0f);

void Aim(const Vector3& at) {
    if (Ref<GameObject> player = GameObject::Find("Player")) player->transform().LookAt(at);
}

void LookDownTheStreet() {
    if (Ref<GameObject> player = GameObject::Find("Player"))
        Aim(player->transform().position() + Vector3(-0.05f, 0.05f, 1));
}

/// The figures walk for a number of frames; then the player looks down the street in the day's light.
void WalkInByDay(const StreetPictures::RunFrames& frames, int count) {
    frames(count);
    LookDownTheStreet();
    if (Ref<Lighting> day = Lighting::Find("day")) day->Apply();
}

}  // namespace

Ref<Scene> StreetPictures::Open() {
    Ref<Scene> scene = SceneManager::Load("scenes/test/street", LoadSceneMode::Single);
    if (scene) SceneManager::SetActive(*scene);
    return scene;
}

Ref<StreetDirector> StreetPictures::Director() {
    Ref<GameObject> object = GameObject::Find("Director");
    return object ? object->GetComponent<StreetDirector>() : Ref<StreetDirector>();
}

void StreetPictures::Day(const RunFrames& frames) {
    // Long enough for the first figures to have come round the wrecks, near enough to be told apart.
    WalkInByDay(frames, 600);
}

void StreetPictures::Night(const RunFrames& frames) {
    Day(frames);
    if (Ref<Lighting> night = Lighting::Find("night")) night->Apply();
}

void StreetPictures::Fight(const RunFrames& frames) {
    WalkInByDay(frames, 60);
    // Long enough for the first figures to come close down the street.
    frames(1050);
    Ref<StreetDirector> director = Director();
    Ref<StreetZombie> first = director ? director->NearestZombie() : Ref<StreetZombie>();
    if (!first) return;
    auto fireAt = [&director](const Vector3& at) {
        Aim(at);
        director->Fire();
    };
    fireAt(first->aimPoint());
    frames(6);
    // The burst's misses strike the wreck, so that sparks fly beside the next one's blood, and the last leaves
    // the muzzle's flash in the picture.
    fireAt(kNearestWreck);
    frames(1);
    Ref<StreetZombie> next = director->NearestZombie();
    if (!next) return;
    fireAt(next->aimPoint());
    frames(2);
    fireAt(kNearestWreck);
    // Then between the two, so that the falling one and the next are both in sight.
    Aim(next->aimPoint() * 0.8f + first->aimPoint() * 0.2f);
}

}  // namespace Engine
