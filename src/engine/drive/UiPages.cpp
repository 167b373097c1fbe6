#include "engine/app/Application.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/Gallery.h"
#include "engine/platform/Window.h"
#include "engine/scene/SceneManager.h"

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

const GalleryRegistration g_UiPages[] = {
    {"ui-stylekit", "ui", PageOf("ui/stylekit")},
    {"ui-stylekit-3x4", "ui", PageOf("ui/stylekit", {720, 960})},
    {"ui-stylekit-wide", "ui", PageOf("ui/stylekit", {1280, 720})},
    {"ui-dialog", "ui", PageOf("ui/dialog")},
    {"ui-text", "ui", PageOf("ui/textpage")},
};

}  // namespace

}  // namespace Engine
