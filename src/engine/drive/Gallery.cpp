#include "engine/drive/Gallery.h"

#include <algorithm>
#include <map>

#include "engine/app/Application.h"
#include "engine/drive/ContactSheet.h"
#include "engine/drive/ErrorWatch.h"

namespace Engine {

namespace {

std::vector<Gallery::Page>& Pages() {
    static std::vector<Gallery::Page> pages;
    return pages;
}

/// Names registered a second time: the first page keeps the name, and the gallery run fails on the rest.
std::vector<std::string>& Repeated() {
    static std::vector<std::string> names;
    return names;
}

/// The error lines of the page being drawn.
ErrorWatch* g_PageErrors = nullptr;

}  // namespace

void Gallery::Add(std::string name, std::string sheet, Draw draw) {
    auto& pages = Pages();
    if (std::any_of(pages.begin(), pages.end(), [&](const Page& page) { return page.name == name; })) {
        Repeated().push_back(std::move(name));
        return;
    }
    pages.push_back({std::move(name), std::move(sheet), std::move(draw)});
}

const std::vector<Gallery::Page>& Gallery::pages() { return Pages(); }

void Gallery::Allow(std::string pattern) {
    if (g_PageErrors) g_PageErrors->Allow(std::move(pattern));
}

std::vector<std::string> Gallery::WriteAll(Application& app, const std::string& folder, const std::string& prefix) {
    std::vector<std::string> failed;
    for (const std::string& name : Repeated()) failed.push_back(name + ": a second page of this name");
    std::map<std::string, std::vector<WindowImage>> sheets;
    for (const Page& page : Pages()) {
        if (!page.name.starts_with(prefix)) continue;
        ErrorWatch errors;
        g_PageErrors = &errors;
        WindowImage picture = page.draw(app);
        g_PageErrors = nullptr;
        // Each page starts from a game with nothing of the one before.
        app.Restart(false);
        if (picture.width == 0 || !picture.WritePng(folder + "/" + page.name + ".png")) {
            failed.push_back(page.name + ": not drawn");
            continue;
        }
        // A page drawn over an error line (a sprite no atlas holds, say) is kept to look at, but fails; so is one
        // of a single colour, where nothing but the clear reached the window.
        if (picture.IsOneColour()) failed.push_back(page.name + ": one flat colour");
        for (const std::string& line : errors.TakeUnallowed()) failed.push_back(page.name + ": " + line);
        sheets[page.sheet].push_back(std::move(picture));
    }
    for (const auto& [sheet, pictures] : sheets) {
        if (!ContactSheet::Tile(pictures).WritePng(folder + "/sheet-" + sheet + ".png")) failed.push_back(sheet);
    }
    return failed;
}

}  // namespace Engine
