#include "engine/app/Application.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/Gallery.h"
#include "engine/input/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/ScreenTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RawImage.h"
#include "engine/world/rendering/SceneCamera.h"

// The gallery's pages of the canvas: the menus' style kit, a dialog written the short way, and the text page.
namespace Engine {

namespace {

/// The scene's picture; with a size, in a window of that size, which is put back afterwards.
Gallery::Draw PageOf(std::string scene, Vector2Int size = {0, 0}) {
    return [scene = std::move(scene), size](Application& app) {
        const Vector2Int before = app.window().DrawableSize();
        if (size.x > 0) app.window().SetSize(size.x, size.y);
        WindowImage picture;
        if (SceneManager::Load(scene, LoadSceneMode::Single)) {
            // A few frames for the layout and the scene's own start.
            DriveSession(app).Pass(0.1);
            picture = app.Picture();
        }
        if (size.x > 0) app.window().SetSize(before.x, before.y);
        return picture;
    };
}

/// The effects page with a phone's notch over its top, its marker at a point of the HUD camera's view, and the
/// picture of its first frame shown back in its frame.
WindowImage DrawEffects(Application& app) {
    Screen::SetSafeInsets({0, 0, 0, 60});
    WindowImage picture;
    if (SceneManager::Load("scenes/ui/effects", LoadSceneMode::Single)) {
        DriveSession session(app);
        session.Pass(0.1);
        if (auto hud = GameObject::Find("Canvas/HudCamera")) {
            if (Transform* marker = hud->transform().Find("Marker"))
                marker->SetPosition(hud->GetComponent<SceneCamera>()->ViewportToWorldPoint({0.72f, 0.2f, 40}));
        }
        app.Picture();
        if (auto snapshot = GameObject::Find("Canvas/Page/SnapshotFrame/Snapshot")) {
            auto image = snapshot->GetComponent<RawImage>();
            image->SetTexture(ScreenTexture::Read());
            image->SetColor({1, 1, 1, 1});
        }
        // The burst goes on meanwhile, high over the chest.
        session.Pass(0.15);
        picture = app.Picture();
    }
    Screen::SetSafeInsets({0, 0, 0, 0});
    return picture;
}

const GalleryRegistration g_UiPages[] = {
    {"ui-effects", "ui", DrawEffects},
    {"ui-stylekit", "ui", PageOf("ui/stylekit")},
    {"ui-stylekit-3x4", "ui", PageOf("ui/stylekit", {720, 960})},
    {"ui-stylekit-wide", "ui", PageOf("ui/stylekit", {1280, 720})},
    {"ui-dialog", "ui", PageOf("ui/dialog")},
    {"ui-text", "ui", PageOf("ui/textpage")},
};

}  // namespace

}  // namespace Engine
