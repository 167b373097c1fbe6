// The gallery's page of the titan camera, among the enemies: a titan drawn into its own texture and shown by a raw
// image over a panel, as the titan screens and dialogs show it.
#include "engine/app/Application.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/Gallery.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RawImage.h"
#include "game/menu/shop/preview/TitanCamera.h"
#include "game/mission/enemies/ZombieType.h"

namespace Kelvo {

namespace {

Engine::WindowImage TitanOnItsTurntable(Engine::Application& app) {
    Engine::Ref<Engine::Scene> scene =
        Engine::SceneManager::Load("scenes/test/titan-preview", Engine::LoadSceneMode::Single);
    if (!scene) return {};
    Engine::SceneManager::SetActive(*scene);
    auto preview = Engine::GameObject::Find("Titan Preview");
    auto camera = preview ? preview->GetComponent<TitanCamera>() : nullptr;
    auto picture = Engine::GameObject::Find("Canvas/Panel/Titan");
    auto image = picture ? picture->GetComponent<Engine::RawImage>() : nullptr;
    auto titan = Engine::DefinitionAssets::Load<ZombieType>("definitions/enemies/TitanMonstrosity");
    if (!camera || !image || !titan) return {};
    camera->Show(titan, ElementType::Nuclear);
    image->SetTexture(camera->texture());
    Engine::DriveSession(app).Pass(1.0f);
    Engine::WindowImage shot = app.Picture();
    camera->Hide();
    return shot;
}

const Engine::GalleryRegistration g_TitanCamera("titan-camera", "enemies", TitanOnItsTurntable);

}  // namespace

}  // namespace Kelvo
