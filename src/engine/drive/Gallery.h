#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/WindowImage.h"

namespace Engine {

class Application;

/// The pictures of the game for a reader to look over: each feature registers its pages (the style kit, a
/// street by night, a model's clips), and the gallery draws each on a fresh game and tiles each sheet's pages
/// into a contact sheet.
class Gallery {
public:
    /// Sets a page up on the started game and returns its picture; an empty picture when it cannot be drawn.
    using Draw = std::function<WindowImage(Application& app)>;
    struct Page {
        std::string name;
        /// The contact sheet the page goes on.
        std::string sheet;
        Draw draw;
    };

    /// A taken name keeps its first page; the second is not drawn and WriteAll reports it.
    static void Add(std::string name, std::string sheet, Draw draw);
    static const std::vector<Page>& pages();
    /// While a page draws: an error line it shows on purpose (a window of the server being down), which then
    /// does not fail the page.
    static void Allow(std::string pattern);
    /// Writes FOLDER/NAME.png for every page and FOLDER/sheet-SHEET.png for every sheet; a line for each page that
    /// could not be drawn ("NAME: not drawn"), for each name registered twice, for each that shows one flat colour and
    /// for each error line logged while one was ("NAME: LINE"). Only the pages whose names start with `prefix`.
    static std::vector<std::string> WriteAll(Application& app, const std::string& folder,
                                             const std::string& prefix = {});
};

/// Registers a page at program start, from the file that draws it.
struct GalleryRegistration {
    GalleryRegistration(std::string name, std::string sheet, Gallery::Draw draw) {
        Gallery::Add(std::move(name), std::move(sheet), std::move(draw));
    }
};

}  // namespace Engine
