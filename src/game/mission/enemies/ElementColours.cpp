#include "game/mission/enemies/ElementColours.h"

#include "engine/drive/ContentChecks.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/SceneFile.h"

namespace Kelvo {

KELVO_REGISTER(ElementColours);
KELVO_REGISTER(ElementColours::Entry);

std::optional<Engine::Color> ElementColours::Find(ElementType element) const {
    auto found = colours.find(element);
    if (found == colours.end()) return std::nullopt;
    return found->second.color;
}

std::vector<ElementType> ElementColours::Missing() const {
    std::vector<ElementType> missing;
    for (const Engine::EnumValue& value : Engine::TypeOf<ElementType>().enumValues)
        if (!colours.contains(static_cast<ElementType>(value.value)))
            missing.push_back(static_cast<ElementType>(value.value));
    return missing;
}

namespace {

void CheckElementColours(std::vector<std::string>& problems) {
    const std::string file = std::string(ElementColours::kPath) + ".xml";
    // Content without the file (a tool's or a test's own tree) has no elements to colour; a file that names it and
    // finds it missing is the asset keys' check's to report.
    std::string text, shown;
    if (!Engine::SceneFile::ReadText(ElementColours::kPath, text, shown)) return;
    const auto colours = Engine::DefinitionAssets::Load<ElementColours>(ElementColours::kPath);
    if (!colours) {
        problems.push_back(file + ": the elements' colours cannot be read");
        return;
    }
    for (ElementType element : colours->Missing())
        problems.push_back(file + ": the element " +
                           Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(element)) + " has no colour");
}

const Engine::ContentCheckRegistration g_Check("element colours", CheckElementColours);

}  // namespace

}  // namespace Kelvo
