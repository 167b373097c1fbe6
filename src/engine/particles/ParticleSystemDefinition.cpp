/*
 * Turns the XML text of an effect into a tree of ParticleSystemDefinition values. Load fetches the
 * text and hands it to Parse, which runs ReadSystem on the root element; ReadSystem fills one
 * system from its module elements and calls itself for the nested ones. The module readers write
 * into structs that already hold their defaults, so a setting the XML leaves out usually keeps the
 * value it had. Small parsers below them turn attribute text into numbers, colours, curves and
 * gradients. Text they reject throws an XmlFault, which leaves ReadSystem at whatever depth and
 * drops the half-built tree with it.
 */
#include "engine/particles/ParticleSystemDefinition.h"

#include "engine/animation/XmlText.h"
#include "engine/core/Log.h"
#include "engine/platform/WholeFile.h"

#include <algorithm>
#include <cstdlib>
#include <locale>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace Engine {

namespace {

// Builds the exception without throwing it, so callers write `throw Fault(...)`. The node's offset
// in the source text goes along to place the message.
XmlFault Fault(const pugi::xml_node& node, const std::string& message) {
    return XmlFault(node.offset_debug(), message);
}

// Reads the number through a stream in the classic locale, so "0.5" means the same whatever locale
// the process runs in. The whole text must be used up apart from surrounding blanks: " 2 " passes,
// while "2x" and an empty text throw.
float Number(const pugi::xml_node& node, std::string_view text, const char* field) {
    std::string copy(text);
    std::istringstream in(copy);
    in.imbue(std::locale::classic());
    float value = 0;
    if (!(in >> value) || !(in >> std::ws).eof()) throw Fault(node, std::string("'") + field + "' is not a number");
    return value;
}

// The copy supplies the terminating zero that `c_str()` promises: `text` may be a slice of a
// longer attribute, such as the first half of "FF0000..FFFF00", and would otherwise run on into
// the rest.
Color ColorOf(const pugi::xml_node& node, std::string_view text, const char* field) {
    Color color;
    std::string copy(text);
    if (!color.ParseHex(copy.c_str())) throw Fault(node, std::string("'") + field + "' is not a colour");
    return color;
}

// Splits on any run of blanks. An empty text gives no words, which is how a missing curve or
// gradient attribute ends up as the "has no keys" fault in the callers.
std::vector<std::string> Words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

/// "time:value" keys joined by straight segments.
AnimationCurve CurveOf(const pugi::xml_node& node, const char* text, const char* field) {
    // Tangents start at 0 and are filled in once the keys are in order. For "0:0 0.5:1 1:0" the
    // slopes are 2 and then -2, so the middle key arrives with 2 and leaves with -2, which gives a
    // sharp corner instead of a smooth bend.
    std::vector<Keyframe> keys;
    for (const std::string& word : Words(text)) {
        size_t colon = word.find(':');
        if (colon == std::string::npos) throw Fault(node, std::string("'") + field + "' needs time:value keys");
        keys.push_back({Number(node, std::string_view(word).substr(0, colon), field),
                        Number(node, std::string_view(word).substr(colon + 1), field), 0, 0});
    }
    if (keys.empty()) throw Fault(node, std::string("'") + field + "' has no keys");
    // Lets the file list keys in any order, and keeps `span` below from going negative. Keys with
    // the same time may end up in either order, as the sort is not stable.
    std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        float span = keys[i + 1].time - keys[i].time;
        // Two keys at the same time would divide by zero; they get a flat slope instead.
        float slope = span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0.f;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    return AnimationCurve(std::move(keys));
}

/// "time:RRGGBB" or "time:RRGGBBAA" keys; the alpha of a key without one is 1.
Gradient GradientOf(const pugi::xml_node& node, const char* text, const char* field) {
    // Each word feeds two lists, since a Gradient keeps colour and alpha keys apart. "1:FF000000"
    // becomes an opaque red colour key and an alpha key of 0, both at time 1.
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    for (const std::string& word : Words(text)) {
        size_t colon = word.find(':');
        if (colon == std::string::npos) throw Fault(node, std::string("'") + field + "' needs time:colour keys");
        float time = Number(node, std::string_view(word).substr(0, colon), field);
        Color color = ColorOf(node, std::string_view(word).substr(colon + 1), field);
        colors.push_back({color.WithAlpha(1), time});
        alphas.push_back({color.a, time});
    }
    if (colors.empty()) throw Fault(node, std::string("'") + field + "' has no keys");
    return Gradient(std::move(colors), std::move(alphas));
}

// Commas become blanks first, so "1,2,3" and "1 2 3" read alike; the comma therefore can't serve
// as a decimal mark. A missing attribute yields `fallback`, but one with fewer than three numbers
// throws.
Vector3 VectorOf(const pugi::xml_node& node, const char* field, Vector3 fallback) {
    pugi::xml_attribute attribute = node.attribute(field);
    if (!attribute) return fallback;
    std::string text = attribute.value();
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    Vector3 value;
    if (!(in >> value.x >> value.y >> value.z)) throw Fault(node, std::string("'") + field + "' is not three numbers");
    return value;
}

/// A number as an attribute ("2", "1..3"), or curves as a child element of the same name
/// (<startSize curve="0:0 1:1" multiplier="2"/>, or curveMin and curveMax for a random blend).
void ReadCurve(const pugi::xml_node& node, const char* field, MinMaxCurve& into) {
    // The attribute wins: when it is there, a child element of the same name is not looked at.
    if (pugi::xml_attribute attribute = node.attribute(field)) {
        std::string_view text = attribute.value();
        // For "1..3" the dots start at index 1, so the parts are "1" and, two characters further
        // on, "3". Both sides must be numbers; "..3" throws because its first part is empty.
        size_t range = text.find("..");
        into = range == std::string_view::npos ? MinMaxCurve(Number(node, text, field))
                                               : MinMaxCurve::Between(Number(node, text.substr(0, range), field),
                                                                      Number(node, text.substr(range + 2), field));
        return;
    }
    pugi::xml_node element = node.child(field);
    // With neither form present `into` stays untouched, which is what preserves the module's
    // default.
    if (!element) return;
    float multiplier = element.attribute("multiplier").as_float(1);
    if (element.attribute("curveMin")) {
        // The assignment replaces the whole value, so the mode and the lower curve have to be set
        // after it. Both curves are required: with `curveMin` alone, the missing `curveMax` reads
        // as empty text and throws.
        into = MinMaxCurve::Over(CurveOf(element, element.attribute("curveMax").value(), field), multiplier);
        into.mode = CurveMode::TwoCurves;
        into.curveMin = CurveOf(element, element.attribute("curveMin").value(), field);
    } else {
        into = MinMaxCurve::Over(CurveOf(element, element.attribute("curve").value(), field), multiplier);
    }
}

/// A colour as an attribute ("FF8800", "FF0000..FFFF00"), or gradients as a child element of the same name
/// (<color gradient="0:FFFFFF 1:FF000000"/>, gradientMin and gradientMax, or random="true" to pick along one).
void ReadColor(const pugi::xml_node& node, const char* field, MinMaxGradient& into) {
    // Same order of precedence as in ReadCurve: attribute, then child element, then whatever
    // `into` held.
    if (pugi::xml_attribute attribute = node.attribute(field)) {
        std::string_view text = attribute.value();
        size_t range = text.find("..");
        into = range == std::string_view::npos ? MinMaxGradient(ColorOf(node, text, field))
                                               : MinMaxGradient::Between(ColorOf(node, text.substr(0, range), field),
                                                                         ColorOf(node, text.substr(range + 2), field));
        return;
    }
    pugi::xml_node element = node.child(field);
    if (!element) return;
    if (element.attribute("gradientMin")) {
        into = MinMaxGradient::Over(GradientOf(element, element.attribute("gradientMax").value(), field));
        into.mode = ColorMode::TwoGradients;
        into.gradientMin = GradientOf(element, element.attribute("gradientMin").value(), field);
        // Returning here means `random` counts only for a single gradient, not for a pair.
        return;
    }
    into = MinMaxGradient::Over(GradientOf(element, element.attribute("gradient").value(), field));
    if (element.attribute("random").as_bool(false)) into.mode = ColorMode::RandomColor;
}

// Matches the names exactly, case included, so "Cone" is refused where "cone" is accepted. Only a
// missing attribute gives `fallback`; an unlisted word throws, so a new enum value needs its entry
// in the caller's list before files can use it.
template <class E>
E Choice(const pugi::xml_node& node, const char* field, std::initializer_list<std::pair<std::string_view, E>> choices,
         E fallback) {
    pugi::xml_attribute attribute = node.attribute(field);
    if (!attribute) return fallback;
    for (const auto& [name, value] : choices)
        if (name == attribute.value()) return value;
    throw Fault(node, std::string("'") + field + "' cannot be '" + attribute.value() + "'");
}

// Callers pick their own fallback: Main passes the value it already has, while
// VelocityOverLifetime passes Local.
SimulationSpace SpaceOf(const pugi::xml_node& node, SimulationSpace fallback) {
    return Choice(node, "space", {{"local", SimulationSpace::Local}, {"world", SimulationSpace::World}}, fallback);
}

void ReadMain(const pugi::xml_node& node, MainModule& main) {
    if (!node) return;
    // A duration of 0 or less becomes 0.001, so a cycle has some length.
    main.duration = std::max(0.001f, node.attribute("duration").as_float(main.duration));
    main.loop = node.attribute("loop").as_bool(main.loop);
    main.playOnAwake = node.attribute("playOnAwake").as_bool(main.playOnAwake);
    // ParticleSystem sizes its buffers from this limit, so it is held between 1 and 100000: 0
    // becomes 1 and 250000 becomes 100000.
    main.maxParticles = std::clamp(node.attribute("maxParticles").as_int(main.maxParticles), 1, 100000);
    main.simulationSpeed = node.attribute("simulationSpeed").as_float(main.simulationSpeed);
    main.simulationSpace = SpaceOf(node, main.simulationSpace);
    ReadCurve(node, "startDelay", main.startDelay);
    ReadCurve(node, "startLifetime", main.startLifetime);
    ReadCurve(node, "startSpeed", main.startSpeed);
    ReadCurve(node, "startSize", main.startSize);
    ReadCurve(node, "startRotation", main.startRotation);
    ReadCurve(node, "gravityModifier", main.gravityModifier);
    ReadColor(node, "startColor", main.startColor);
}

void ReadEmission(const pugi::xml_node& node, EmissionModule& emission) {
    if (!node) return;
    // Writing the element is enough to switch the module on; `enabled="false"` turns it off while
    // its settings are still read. The other optional modules follow the same rule.
    emission.enabled = node.attribute("enabled").as_bool(true);
    ReadCurve(node, "rateOverTime", emission.rateOverTime);
    ReadCurve(node, "rateOverDistance", emission.rateOverDistance);
    for (pugi::xml_node element : node.children("Burst")) {
        // Built afresh for each Burst element, so nothing carries over from the one before. Bursts
        // are appended in file order.
        ParticleBurst burst;
        burst.time = element.attribute("time").as_float(0);
        ReadCurve(element, "count", burst.count);
        // At least one cycle, a positive gap between cycles and a probability within 0 to 1:
        // cycles="0" reads as 1 and probability="1.5" as 1.
        burst.cycles = std::max(1, element.attribute("cycles").as_int(1));
        burst.interval = std::max(0.001f, element.attribute("interval").as_float(0.01f));
        burst.probability = std::clamp(element.attribute("probability").as_float(1), 0.f, 1.f);
        emission.bursts.push_back(burst);
    }
}

void ReadShape(const pugi::xml_node& node, ShapeModule& shape) {
    if (!node) return;
    shape.enabled = node.attribute("enabled").as_bool(true);
    shape.type = Choice(node, "type",
                        {{"point", ShapeType::Point},
                         {"sphere", ShapeType::Sphere},
                         {"hemisphere", ShapeType::Hemisphere},
                         {"cone", ShapeType::Cone},
                         {"box", ShapeType::Box},
                         {"mesh", ShapeType::Mesh}},
                        shape.type);
    shape.radius = node.attribute("radius").as_float(shape.radius);
    shape.angle = std::clamp(node.attribute("angle").as_float(shape.angle), 0.f, 90.f);
    shape.boxSize = VectorOf(node, "size", shape.boxSize);
    // Unlike the settings around them, `shell` and `randomDirection` fall back to fixed values,
    // not to what the module held before.
    shape.shell = node.attribute("shell").as_bool(false);
    shape.randomDirection = std::clamp(node.attribute("randomDirection").as_float(0), 0.f, 1.f);
    shape.position = VectorOf(node, "position", shape.position);
    shape.rotation = VectorOf(node, "rotation", shape.rotation);
    shape.scale = VectorOf(node, "scale", shape.scale);
}

// A module whose element is absent is skipped whole, so its `enabled` flag keeps the struct's
// default.
void ReadModules(const pugi::xml_node& node, ParticleSystemDefinition& definition) {
    if (pugi::xml_node v = node.child("VelocityOverLifetime")) {
        definition.velocityOverLifetime.enabled = v.attribute("enabled").as_bool(true);
        ReadCurve(v, "x", definition.velocityOverLifetime.x);
        ReadCurve(v, "y", definition.velocityOverLifetime.y);
        ReadCurve(v, "z", definition.velocityOverLifetime.z);
        definition.velocityOverLifetime.space = SpaceOf(v, SimulationSpace::Local);
    }
    if (pugi::xml_node c = node.child("ColorOverLifetime")) {
        definition.colorOverLifetime.enabled = c.attribute("enabled").as_bool(true);
        ReadColor(c, "color", definition.colorOverLifetime.color);
    }
    if (pugi::xml_node s = node.child("SizeOverLifetime")) {
        definition.sizeOverLifetime.enabled = s.attribute("enabled").as_bool(true);
        ReadCurve(s, "size", definition.sizeOverLifetime.size);
    }
    if (pugi::xml_node r = node.child("RotationOverLifetime")) {
        definition.rotationOverLifetime.enabled = r.attribute("enabled").as_bool(true);
        ReadCurve(r, "angularVelocity", definition.rotationOverLifetime.angularVelocity);
    }
    if (pugi::xml_node t = node.child("Trails")) {
        TrailModule& trails = definition.trails;
        trails.enabled = t.attribute("enabled").as_bool(true);
        trails.ratio = std::clamp(t.attribute("ratio").as_float(1), 0.f, 1.f);
        // A negative distance is raised to 0.
        trails.minVertexDistance = std::max(0.f, t.attribute("minVertexDistance").as_float(trails.minVertexDistance));
        trails.inheritParticleColor = t.attribute("inheritParticleColor").as_bool(true);
        ReadCurve(t, "lifetime", trails.lifetime);
        ReadCurve(t, "widthOverTrail", trails.widthOverTrail);
        ReadColor(t, "colorOverTrail", trails.colorOverTrail);
    }
    if (pugi::xml_node r = node.child("Renderer")) {
        ParticleRendererModule& renderer = definition.renderer;
        renderer.mode = Choice(r, "mode",
                               {{"billboard", ParticleRenderMode::Billboard},
                                {"stretched", ParticleRenderMode::StretchedBillboard},
                                {"horizontal", ParticleRenderMode::HorizontalBillboard}},
                               renderer.mode);
        renderer.blend = Choice(r, "blend", {{"additive", ParticleBlend::Additive}, {"alpha", ParticleBlend::Alpha}},
                                renderer.blend);
        // A missing attribute reads as an empty string in pugixml, so without this check the
        // default material would be overwritten by it.
        if (r.attribute("material")) renderer.material = r.attribute("material").value();
        renderer.lengthScale = r.attribute("lengthScale").as_float(renderer.lengthScale);
        renderer.velocityScale = r.attribute("velocityScale").as_float(renderer.velocityScale);
        renderer.sortingOrder = r.attribute("sortingOrder").as_int(0);
    }
}

ParticleSystemDefinition ReadSystem(const pugi::xml_node& node) {
    if (std::string_view(node.name()) != "ParticleSystem") throw Fault(node, "expected a ParticleSystem");
    ParticleSystemDefinition definition;
    definition.name = node.attribute("name").value();
    // Nested systems come through here too, so each of them needs a name as well as the root.
    if (definition.name.empty()) throw Fault(node, "a particle system has no name");
    // The element names a system may contain. A new module must be listed here as well as read
    // below, or files that use it are refused. The check catches misspelt elements, which would
    // otherwise be ignored in silence; attribute names are not checked.
    static const char* const kKnown[] = {"Main",
                                         "Emission",
                                         "Shape",
                                         "VelocityOverLifetime",
                                         "ColorOverLifetime",
                                         "SizeOverLifetime",
                                         "RotationOverLifetime",
                                         "Trails",
                                         "Renderer",
                                         "ParticleSystem"};
    for (pugi::xml_node child : node.children())
        if (std::none_of(std::begin(kKnown), std::end(kKnown),
                         [&](const char* k) { return child.name() == std::string_view(k); }))
            throw Fault(child, std::string("unknown element '") + child.name() + "'");
    // `child` returns the first match, so a second Main or Shape in the same system has no effect.
    ReadMain(node.child("Main"), definition.main);
    ReadEmission(node.child("Emission"), definition.emission);
    ReadShape(node.child("Shape"), definition.shape);
    ReadModules(node, definition);
    definition.localPosition = VectorOf(node, "position", {0, 0, 0});
    definition.localRotation = VectorOf(node, "rotation", {0, 0, 0});
    // Recursion reads nested systems to any depth, in file order. A fault inside one ends the
    // reading of its parents too.
    for (pugi::xml_node child : node.children("ParticleSystem")) definition.children.push_back(ReadSystem(child));
    return definition;
}

}  // namespace

// An unreadable file is logged and gives a default-constructed definition, not an exception.
// Otherwise the path goes on to Parse as the name of the source.
ParticleSystemDefinition ParticleSystemDefinition::Load(const std::string& path) {
    const std::optional<std::string> text = WholeFile::Read(path);
    if (!text) {
        Log::Error("#Particles# {}: cannot open the effect", path);
        return {};
    }
    return Parse(*text, path);
}

// The root element itself must be a ParticleSystem, since it goes straight to ReadSystem; a
// wrapper element around it is refused.
ParticleSystemDefinition ParticleSystemDefinition::Parse(std::string_view xml, const std::string& where) {
    return ReadXmlText(xml, where, "#Particles#", [](const pugi::xml_node& root) { return ReadSystem(root); });
}

}  // namespace Engine
