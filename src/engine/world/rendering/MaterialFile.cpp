/*
 * Reads XML into materials and canvas materials and registers a loader for both types. A request
 * goes through `ReadFile`, which fetches the text, to `Parse` or `ParseUi`, and from there by way
 * of `ReadXmlText` to `Read` or `ReadUi`. Faults found in the elements are thrown as an `XmlFault`
 * with their offset in the text, so one bad value gives up the whole file instead of leaving a
 * half-filled material.
 */
#include "engine/world/rendering/MaterialFile.h"

#include <locale>
#include <pugixml.hpp>
#include <sstream>

#include "engine/animation/XmlText.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/WholeFile.h"
#include "engine/render/Material.h"
#include "engine/ui/UiMaterial.h"

namespace Engine {

namespace {

XmlFault Fault(const pugi::xml_node& node, const std::string& message) {
    return XmlFault(node.offset_debug(), message);
}

// Treats a missing attribute and an empty one alike. The returned text belongs to the parsed
// document, so use or copy it while that lives.
const char* Required(const pugi::xml_node& node, const char* attribute) {
    const pugi::xml_attribute found = node.attribute(attribute);
    if (!found || !*found.value()) throw Fault(node, std::string("<") + node.name() + "> needs '" + attribute + "'");
    return found.value();
}

float Number(const pugi::xml_node& node) {
    std::istringstream in(Required(node, "value"));
    // Keeps the point as the decimal sign whatever the global locale is.
    in.imbue(std::locale::classic());
    float value = 0;
    // The whole value must be one number: "2 " passes, while "2px" and "0,5" fail because text is
    // left over.
    if (!(in >> value) || !(in >> std::ws).eof()) throw Fault(node, "'value' is not a number");
    return value;
}

Color ColorOf(const pugi::xml_node& node) {
    Color color;
    if (!color.ParseHex(Required(node, "value"))) throw Fault(node, "'value' is not a colour");
    return color;
}

Ref<Material> Read(const pugi::xml_node& root) {
    if (std::string_view(root.name()) != "Material") throw Fault(root, "the file holds no <Material>");
    auto material = New<Material>(Required(root, "shader"));
    material->name = root.attribute("name").as_string();
    // The fallback is the value the new material starts with, so a file that omits this attribute
    // leaves it alone.
    material->renderQueue = root.attribute("renderQueue").as_int(material->renderQueue);
    material->castShadows = root.attribute("castShadows").as_bool(material->castShadows);
    for (const pugi::xml_node& value : root.children()) {
        const std::string_view kind = value.name();
        if (kind == "Color")
            material->properties.SetColor(Required(value, "name"), ColorOf(value));
        else if (kind == "Float")
            material->properties.SetFloat(Required(value, "name"), Number(value));
        else if (kind == "Keyword")
            material->EnableKeyword(Required(value, "name"));
        else
            throw Fault(value, "<" + std::string(kind) + "> is no material value");
    }
    return material;
}

Ref<UiMaterial> ReadUi(const pugi::xml_node& root) {
    if (std::string_view(root.name()) != "UiMaterial") throw Fault(root, "the file holds no <UiMaterial>");
    auto material = New<UiMaterial>(Required(root, "shader"));
    for (const pugi::xml_node& value : root.children()) {
        const std::string_view kind = value.name();
        if (kind == "Color")
            material->SetColor(Required(value, "name"), ColorOf(value));
        else if (kind == "Float")
            material->SetFloat(Required(value, "name"), Number(value));
        else
            throw Fault(value, "<" + std::string(kind) + "> is no canvas material value");
    }
    return material;
}

// `Parse` is a template argument so that each instance is a plain function that takes just the
// request and can be registered as a loader.
template <class M, Ref<M> (*Parse)(std::string_view, const std::string&)>
Ref<Object> ReadFile(const AssetRequest& request) {
    const std::optional<std::string> text = WholeFile::Read(request.file);
    if (!text) {
        Log::Error("#Assets# {}: cannot open the material", request.key);
        return {};
    }
    return Parse(*text, request.key).template As<Object>();
}

// The comma expression registers both loaders during static initialisation; the bool only gives it
// something to initialise.
const bool g_MaterialLoader =
    (Assets::RegisterBuiltInLoader(typeid(Material), ReadFile<Material, &MaterialFile::Parse>),
     Assets::RegisterBuiltInLoader(typeid(UiMaterial), ReadFile<UiMaterial, &MaterialFile::ParseUi>), true);

}  // namespace

Ref<Material> MaterialFile::Parse(std::string_view xml, const std::string& where) {
    return ReadXmlText(xml, where, "#Assets#", [](const pugi::xml_node& root) { return Read(root); });
}

Ref<UiMaterial> MaterialFile::ParseUi(std::string_view xml, const std::string& where) {
    return ReadXmlText(xml, where, "#Assets#", [](const pugi::xml_node& root) { return ReadUi(root); });
}

}  // namespace Engine
