/*
 * Turns a light setting into the render world's `LightingSet` and remembers which setting was
 * applied last. Enabling a `Lighting` can lead through `ApplyAs` to `ToSet`, which copies the
 * plain values and fetches probes, light maps and the reflection cube by key from three
 * function-local caches. `ApplyAs` then replaces the world's whole set, records the setting with
 * its owner and hands the sun on to the `Light`. The caches, the record and the list of enabled
 * components are static and carry no lock, so calls must come from one thread.
 */
#include "engine/world/rendering/Lighting.h"

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/ui/ImageFile.h"
#include "engine/world/rendering/Light.h"

namespace Engine {

KELVO_REGISTER(Lighting);

void Describe(EnumType<AmbientMode>& type) {
    type.Value("Flat", AmbientMode::Flat).Value("Gradient", AmbientMode::Gradient);
}

void Describe(EnumType<FogMode>& type) {
    type.Value("Linear", FogMode::Linear).Value("Exponential", FogMode::Exponential);
}

namespace {

/// The setting applied last and the object that keeps it, through which it is known to be alive.
struct Applied {
    // A bare pointer that keeps nothing alive, so read it only after `owner` has locked.
    LightingSettings* settings = nullptr;
    Weak<Object> owner;
};

Applied& Current() {
    static Applied current;
    return current;
}

// Bare pointers in the order of enabling; `Find` walks them from the front, so of two settings
// with one name the one enabled first is returned.
std::vector<Lighting*>& Enabled() {
    static std::vector<Lighting*> enabled;
    return enabled;
}

/// Probes are read once per path: settings swap often and share them.
Ref<LightProbes> ProbesAt(const std::string& key) {
    static std::map<std::string, Ref<LightProbes>, std::less<>> loaded;
    if (key.empty()) return {};
    auto found = loaded.find(key);
    if (found != loaded.end()) return found->second;
    auto file = ResourceIndex::Find(key, ".json");
    if (!file) Log::Error("#World# no light probes at '{}'", key);
    // A failed lookup is stored as an empty ref, so a missing key logs its error once and is not
    // searched for again.
    return loaded[key] = file ? LightProbes::Load(file->string()) : Ref<LightProbes>();
}

/// Light maps too are read once per path; the renderer uploads each at its first use.
Ref<LightMap> LightMapAt(const std::string& key) {
    static std::map<std::string, Ref<LightMap>, std::less<>> loaded;
    auto found = loaded.find(key);
    if (found != loaded.end()) return found->second;
    auto file = ResourceIndex::Find(key, ".png");
    std::optional<RgbaImage> image = file ? ImageFile::Read(*file) : std::nullopt;
    if (!image) Log::Error("#World# no light map at '{}'", key);
    Ref<LightMap> map;
    if (image) {
        map = New<LightMap>();
        map->width = image->width;
        map->height = image->height;
        map->rgba = std::move(image->pixels);
    }
    return loaded[key] = map;
}

Ref<ReflectionCube> ReflectionAt(const std::string& key) {
    static std::map<std::string, Ref<ReflectionCube>, std::less<>> loaded;
    if (key.empty()) return {};
    auto found = loaded.find(key);
    if (found != loaded.end()) return found->second;
    auto file = ResourceIndex::Find(key, ".png");
    std::optional<RgbaImage> image = file ? ImageFile::Read(*file) : std::nullopt;
    Ref<ReflectionCube> cube = New<ReflectionCube>();
    // `SetStrip` runs only when there is an image; a missing picture and a refused strip both end
    // as an empty ref.
    if (!image || !cube->SetStrip(image->width, image->height, std::move(image->pixels))) {
        Log::Error("#World# no reflection cube of six square faces at '{}'", key);
        cube = {};
    }
    return loaded[key] = cube;
}

}  // namespace

LightingSettings* LightingSettings::current() { return Current().owner.Lock() ? Current().settings : nullptr; }

Ref<Lighting> Lighting::current() { return Current().owner.Lock().As<Lighting>(); }

Ref<Lighting> Lighting::Find(std::string_view name) {
    for (Lighting* lighting : Enabled())
        if (lighting->m_Name == name) return Ref<Lighting>(lighting);
    return {};
}

void Lighting::OnEnable() {
    Enabled().push_back(this);
    // When several settings apply themselves, the one enabled last wins.
    if (m_ApplyOnEnable) Apply();
}

// Leaves the render world lit as it was, and `current()` goes on giving this setting while its
// owner lives.
void Lighting::OnDisable() { std::erase(Enabled(), this); }

LightingSet LightingSettings::ToSet(std::string name) const {
    LightingSet set;
    set.name = std::move(name);
    // Normalising a zero vector would give no usable direction, so the default stands in: (0, -2,
    // 0) becomes (0, -1, 0), while (0, 0, 0) gives the default.
    set.sunDirection = glm::length(m_SunDirection) > 1e-5f ? glm::normalize(m_SunDirection) : m_Defaults.sunDirection;
    set.sunColor = m_SunColor;
    set.sunIntensity = m_SunIntensity;
    set.skyTop = m_SkyTop;
    set.skyHorizon = m_SkyHorizon;
    set.skyBottom = m_SkyBottom;
    set.ambientMode = m_AmbientMode;
    set.ambientSky = m_AmbientSky;
    set.ambientEquator = m_AmbientEquator;
    set.ambientGround = m_AmbientGround;
    set.fog = m_Fog;
    set.fogMode = m_FogMode;
    set.fogColor = m_FogColor;
    set.fogDensity = m_FogDensity;
    set.fogStart = m_FogStart;
    set.fogEnd = m_FogEnd;
    set.rimColor = m_RimColor;
    set.rimStrength = m_RimStrength;
    set.glowIntensity = m_GlowIntensity;
    set.probes = probes();
    set.lightmaps = lightmaps();
    set.reflection = reflection();
    return set;
}

Ref<LightProbes> LightingSettings::probes() const { return ProbesAt(m_Probes); }

std::vector<Ref<LightMap>> LightingSettings::lightmaps() const {
    std::vector<Ref<LightMap>> maps;
    // A map that fails still takes its place as an empty ref, so with slot 1 missing, slot 2 stays
    // at index 2.
    for (const std::string& key : m_Lightmaps) maps.push_back(LightMapAt(key));
    return maps;
}

Ref<ReflectionCube> LightingSettings::reflection() const { return ReflectionAt(m_Reflection); }

// Looks the cube up before touching the world, so a failed key leaves the present reflection in
// place. The setting itself is unchanged, and the next `ApplyAs` replaces the whole set, which
// ends the override.
bool LightingSettings::UseCustomReflection(const std::string& key) {
    Ref<ReflectionCube> cube = ReflectionAt(key);
    if (!cube) return false;
    WorldRendering::world().lighting.reflection = cube;
    return true;
}

void LightingSettings::ApplyAs(const Object& owner, std::string name) {
    RenderWorld& world = WorldRendering::world();
    world.lighting = ToSet(std::move(name));
    world.shadowDistance = m_ShadowDistance;
    Current() = {this, Weak<Object>(const_cast<Object*>(&owner))};
    // The sun object carries the light from now on, so a sun component does not undo the swap.
    if (Ref<Light> sun = Light::sun()) {
        sun->SetColor(m_SunColor);
        sun->SetIntensity(m_SunIntensity);
        // Taken from the set just built, where the direction is normalised and a zero one already
        // replaced, unlike `m_SunDirection`.
        sun->transform().SetRotation(Quaternions::LookRotation(world.lighting.sunDirection));
    }
}

}  // namespace Engine
