#include "engine/app/Application.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/Gallery.h"
#include "engine/scene/SceneManager.h"

// The gallery's pages of the canvas: the menus' style kit, a dialog written the short way, and the text page.
namespace Engine {

namespace {

Gallery::Draw PageOf(std::string scene) {
    return [scene = std::move(scene)](Application& app) {
        if (!SceneManager::Load(scene, LoadSceneMode::Single)) return WindowImage{};
        // A few frames for the layout and the scene's own start.
        DriveSession(app).Pass(0.1);
        return app.Picture();
    };
}

const GalleryRegistration g_UiPages[] = {
    {"ui-stylekit", "ui", PageOf("ui/stylekit")},
    {"ui-dialog", "ui", PageOf("ui/dialog")},
    {"ui-text", "ui", PageOf("ui/textpage")},
};

}  // namespace

}  // namespace Engine
