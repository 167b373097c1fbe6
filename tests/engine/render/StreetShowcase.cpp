/*
 * Builds a street out of boxes and prisms, with lamps, wrecks, rubble and standing figures, and
 * supplies the dusk and night lighting for it. Build makes the shared materials first, then the
 * helpers add their shapes to the m_Scenery mesh, which goes into the world as one static object.
 * Parts that glow get meshes and materials of their own. Figures are added after the static
 * batches are built.
 */
#include "StreetShowcase.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine::Testing {

namespace {
// Rotation about the vertical axis; 90 degrees carries +Z to +X.
Quaternion Turn(float degrees) { return glm::angleAxis(glm::radians(degrees), Vector3(0, 1, 0)); }
}  // namespace

LightingSet StreetShowcase::Dusk() {
    LightingSet set;
    set.name = "dusk";
    // A low orange sun down the far end of the street, so figures stand against it.
    set.sunDirection = {0.12f, -0.2f, -0.97f};
    set.sunColor = {1.0f, 0.62f, 0.35f, 1};
    set.sunIntensity = 1.25f;
    set.sunDiscSize = 0.045f;
    set.skyTop = {0.22f, 0.3f, 0.55f, 1};
    set.skyHorizon = {0.98f, 0.62f, 0.42f, 1};
    set.skyBottom = {0.3f, 0.22f, 0.2f, 1};
    set.ambientMode = AmbientMode::Gradient;
    set.ambientSky = {0.42f, 0.45f, 0.62f, 1};
    set.ambientEquator = {0.5f, 0.38f, 0.34f, 1};
    set.ambientGround = {0.18f, 0.14f, 0.12f, 1};
    set.fogColor = {0.88f, 0.56f, 0.42f, 1};
    // Fog starts twice as far out as at night, 12 against 6, and ends at 110 against 70, so more
    // of the street stays readable.
    set.fogStart = 12;
    set.fogEnd = 110;
    set.rimColor = {1.0f, 0.7f, 0.45f, 1};
    set.rimStrength = 0.6f;
    return set;
}

LightingSet StreetShowcase::Night() {
    LightingSet set;
    set.name = "night";
    // Steeper than at dusk: about 50 degrees below the horizontal, against about 12.
    set.sunDirection = {-0.3f, -0.7f, -0.5f};
    set.sunColor = {0.45f, 0.55f, 0.9f, 1};
    set.sunIntensity = 0.45f;
    set.sunDiscSize = 0.02f;
    set.skyTop = {0.01f, 0.015f, 0.05f, 1};
    set.skyHorizon = {0.07f, 0.09f, 0.18f, 1};
    set.skyBottom = {0.02f, 0.02f, 0.04f, 1};
    set.ambientMode = AmbientMode::Gradient;
    set.ambientSky = {0.1f, 0.12f, 0.24f, 1};
    set.ambientEquator = {0.07f, 0.07f, 0.12f, 1};
    set.ambientGround = {0.03f, 0.03f, 0.05f, 1};
    // Same colour as skyHorizon, so distant buildings fade into the sky behind them without an
    // edge.
    set.fogColor = {0.07f, 0.09f, 0.18f, 1};
    set.fogStart = 6;
    set.fogEnd = 70;
    set.rimColor = {0.45f, 0.6f, 1.0f, 1};
    set.rimStrength = 0.5f;
    set.glowIntensity = 1.4f;
    return set;
}

Ref<Material> StreetShowcase::Lit(Color color, Color emission) {
    Ref<Material> material = New<Material>("Lit");
    material->SetColor(color);
    // Alpha is not counted, so an emission of {0, 0, 0, 1} sums to 0 and leaves the material's
    // emission untouched.
    if (emission.r + emission.g + emission.b > 0) material->SetEmission(emission);
    return material;
}

// The order matters: Buildings and Lamp read m_Window and m_Lamp, so the materials come first, and
// m_Scenery is built only after the last helper has added to it.
void StreetShowcase::Build(RenderWorld& world) {
    // Scenery shares one white material and carries its colours in its vertices, as the art's models do.
    m_Surface = Lit({1, 1, 1, 1});
    m_Surface->name = "surface";
    m_Window = Lit({1, 0.8f, 0.5f, 1}, {1.0f, 0.7f, 0.35f, 1});
    m_Window->name = "windows";
    m_Lamp = Lit({1, 0.9f, 0.7f, 1}, {1.0f, 0.85f, 0.55f, 1});
    m_Lamp->name = "lamps";
    MeshBuilder ground;
    // Tiles are centred at z + 5 and 10 long, so they meet edge to edge from -40 to 160.
    for (float z = -40; z < 160; z += 10) ground.Ground({0, 0, z + 5}, {9, 10}, {0.2f, 0.2f, 0.22f, 1});
    // Dashes 2.5 long every 6 units leave gaps of 3.5. Their tops stand 0.02 above the road, which
    // keeps the two surfaces apart.
    for (float z = -8; z < 150; z += 6) ground.Box({0, 0.01f, z}, {0.18f, 0.02f, 2.5f}, {0.85f, 0.75f, 0.3f, 1});
    // Each pavement spans 4.5 to 8 from the centre line: it begins at the edge of the 9-wide road
    // and ends at the building fronts. Its top is at 0.2, the height the lamps stand on.
    for (float side : {-1.f, 1.f})
        for (float z = -40; z < 160; z += 10)
            ground.Box({side * 6.25f, 0.1f, z + 5}, {3.5f, 0.2f, 10}, {0.45f, 0.43f, 0.42f, 1});
    world.AddStatic(ground.Build("road"), {m_Surface}, Matrix4(1));
    Buildings(world, -1);
    Buildings(world, 1);
    // The right row is shifted by 8, half the spacing, so lamps alternate: z 4 on the left, 12 on
    // the right, 20 on the left.
    for (float z = 4; z < 120; z += 16) {
        Lamp(world, {-4.9f, 0.2f, z}, -1);
        Lamp(world, {4.9f, 0.2f, z + 8}, 1);
    }
    Wreck(world, {-2.2f, 0, 12}, 18, {0.55f, 0.18f, 0.12f, 1});
    Wreck(world, {2.5f, 0, 27}, -32, {0.2f, 0.32f, 0.45f, 1});
    Wreck(world, {-1.0f, 0, 46}, 75, {0.62f, 0.55f, 0.3f, 1});
    Wreck(world, {3.0f, 0, 70}, 8, {0.3f, 0.3f, 0.32f, 1});
    Rubble(world);
    world.AddStatic(m_Scenery.Build("street dressing"), {m_Surface}, Matrix4(1));
    world.BuildStaticBatches(24);
    Figure(world, {0.8f, 0, 9}, 190);
    Figure(world, {-1.6f, 0, 15}, 160);
    Figure(world, {2.2f, 0, 20}, 200);
    Figure(world, {-0.3f, 0, 31}, 175);
}

// Fills one side of the street with a row of buildings; side is -1 or 1 and mirrors every x. Walls
// and dark windows go to m_Scenery, while lit windows are gathered apart because they need the
// glowing material.
void StreetShowcase::Buildings(RenderWorld& world, float side) {
    const Color walls[] = {{0.55f, 0.3f, 0.25f, 1},
                           {0.32f, 0.42f, 0.45f, 1},
                           {0.62f, 0.55f, 0.45f, 1},
                           {0.38f, 0.36f, 0.42f, 1},
                           {0.5f, 0.42f, 0.3f, 1}};
    MeshBuilder windows;
    float z = -10;
    // Starting at a different wall colour keeps facing rows from running through the same sequence
    // side by side.
    int index = side > 0 ? 2 : 0;
    while (z < 160) {
        // The centre is 13 out and the box 10 deep, so the front wall stands at 8. The body is 0.4
        // narrower than its plot, which leaves a slit between neighbours.
        float width = Random(8, 14), height = Random(7, 22), x = side * (8 + 5);
        Color wall = walls[index++ % 5];
        m_Scenery.Box({x, height / 2, z + width / 2}, {10, height, width - 0.4f}, wall);
        m_Scenery.Box({x, height + 0.3f, z + width / 2}, {10.2f, 0.6f, width - 0.2f},
                      {wall.r * 0.7f, wall.g * 0.7f, wall.b * 0.7f, 1});
        // The prism stands on the roof slab, whose top is at height + 0.6, and is set 2 units back
        // from the centre, away from the street.
        if (Random(0, 1) < 0.5f)
            m_Scenery.Prism({x + side * 2, height + 0.6f, z + width / 2}, 1.2f, 1.2f, 2.2f, 7, {0.35f, 0.3f, 0.28f, 1});
        // Puts the centre of windows and doors 0.02 in front of the wall: 13 - 5.02 = 7.98 on the
        // right side. They stick out of the wall instead of sharing its plane.
        float facade = x - side * 5.02f;
        // Rows start at 3 and stop 1.5 below the top: a height of 10 gives rows at 3 and 6.
        for (float y = 3; y < height - 1.5f; y += 3)
            for (float w = z + 1.5f; w < z + width - 1.5f; w += 2.2f) {
                Vector3 at{facade, y, w};
                if (Random(0, 1) < 0.28f)
                    windows.Box(at, {0.1f, 1.4f, 1.1f}, {1, 1, 1, 1});
                else
                    m_Scenery.Box(at, {0.1f, 1.4f, 1.1f}, {0.08f, 0.09f, 0.12f, 1});
            }
        // A shop front with a dark doorway.
        m_Scenery.Box({facade, 1.3f, z + width / 2}, {0.12f, 2.6f, 2.4f}, {0.05f, 0.05f, 0.06f, 1});
        // Advances by the whole plot. The loop tests only where a building starts, so the last one
        // may reach beyond 160.
        z += width;
    }
    world.AddStatic(windows.Build("lit windows"), {m_Window}, Matrix4(1));
}

// The arm reaches towards the road, against side: a post at x -4.9 with side -1 has its head at
// -3.55.
void StreetShowcase::Lamp(RenderWorld& world, const Vector3& base, float side) {
    const Color metal{0.16f, 0.17f, 0.19f, 1};
    m_Scenery.Prism(base, 0.12f, 0.08f, 5.2f, 6, metal);
    m_Scenery.Box(base + Vector3(-side * 0.7f, 5.15f, 0), {1.5f, 0.12f, 0.12f}, metal);
    MeshBuilder head;
    head.Box(base + Vector3(-side * 1.35f, 5.0f, 0), {0.55f, 0.18f, 0.35f}, {1, 1, 1, 1});
    world.AddStatic(head.Build("lamp head"), {m_Lamp}, Matrix4(1));
    Ref<PointLight> light = New<PointLight>();
    // Hangs about half a unit below the underside of the head, so the light source is outside the
    // box it seems to come from.
    light->position = base + Vector3(-side * 1.35f, 4.4f, 0);
    light->color = {1, 0.72f, 0.4f, 1};
    light->intensity = 2.4f;
    light->range = 8;
    world.Add(light);
}

void StreetShowcase::Wreck(RenderWorld& world, const Vector3& at, float turn, Color paint) {
    (void)world;
    // Every part needs this rotation twice: on its offset, to swing it around the wreck's centre,
    // and on the box itself, to turn its faces. With only one of them the parts would come apart.
    Quaternion r = Turn(turn);
    Color dark{paint.r * 0.5f, paint.g * 0.5f, paint.b * 0.5f, 1};
    m_Scenery.Box(at + r * Vector3(0, 0.65f, 0), {1.8f, 0.7f, 4.2f}, paint, r);
    m_Scenery.Box(at + r * Vector3(0, 1.25f, -0.3f), {1.6f, 0.55f, 2.2f}, dark, r);
    m_Scenery.Box(at + r * Vector3(0, 1.25f, 0.82f), {1.5f, 0.45f, 0.05f}, {0.1f, 0.12f, 0.15f, 1}, r);
    // Wheels are centred at 0.33 and 0.66 high, so they just touch the ground.
    for (float x : {-0.85f, 0.85f})
        for (float z : {-1.3f, 1.3f})
            m_Scenery.Box(at + r * Vector3(x, 0.33f, z), {0.3f, 0.66f, 0.66f}, {0.06f, 0.06f, 0.06f, 1}, r);
}

void StreetShowcase::Rubble(RenderWorld& world) {
    (void)world;
    for (int i = 0; i < 90; ++i) {
        float side = Random(0, 1) < 0.5f ? -1.f : 1.f;
        Vector3 at{side * Random(2.5f, 7.5f), 0, Random(0, 110)};
        float size = Random(0.15f, 0.7f);
        // The fixed 1 in y means the axis can never have zero length, so normalize is well
        // defined. It also keeps the axis within about 55 degrees of vertical.
        Quaternion r = glm::angleAxis(Random(0, 6.3f), glm::normalize(Vector3(Random(-1, 1), 1, Random(-1, 1))));
        float grey = Random(0.3f, 0.55f);
        // The centre rises with the size: a piece of size 0.5 is 0.3 high and centred at 0.175.
        m_Scenery.Box(at + Vector3(0, size * 0.35f, 0), Vector3(size, size * 0.6f, size * 0.8f),
                      {grey, grey * 0.95f, grey * 0.9f, 1}, r);
    }
    for (int i = 0; i < 10; ++i) {
        Vector3 at{Random(-7, 7), 0.2f, Random(5, 90)};
        m_Scenery.Prism(at, 0.32f, 0.32f, 0.9f, 8, i % 2 ? Color{0.6f, 0.15f, 0.1f, 1} : Color{0.2f, 0.35f, 0.25f, 1});
    }
}

// The body is modelled around the origin with its feet at 0 and its front towards +Z, then placed
// as a whole. Turns near 180 therefore make a figure face down the street towards -Z.
void StreetShowcase::Figure(RenderWorld& world, const Vector3& at, float turn) {
    const Color skin{0.45f, 0.55f, 0.38f, 1}, shirt{0.35f, 0.28f, 0.25f, 1}, trousers{0.18f, 0.2f, 0.28f, 1};
    MeshBuilder body;
    body.Box({-0.15f, 0.45f, 0}, {0.22f, 0.9f, 0.25f}, trousers, Turn(4));
    body.Box({0.15f, 0.45f, 0.05f}, {0.22f, 0.9f, 0.25f}, trousers, Turn(-6));
    body.Box({0, 1.25f, 0.05f}, {0.6f, 0.75f, 0.32f}, shirt, glm::angleAxis(0.2f, Vector3(1, 0, 0)));
    body.Box({0, 1.8f, 0.18f}, {0.3f, 0.32f, 0.3f}, skin, glm::angleAxis(0.3f, Vector3(0, 0, 1)));
    // A negative angle about X lifts the +Z end, so both arms reach forward and up, this one more
    // than the other.
    body.Box({-0.38f, 1.45f, 0.35f}, {0.16f, 0.16f, 0.75f}, skin, glm::angleAxis(-0.3f, Vector3(1, 0, 0)));
    body.Box({0.38f, 1.35f, 0.32f}, {0.16f, 0.16f, 0.7f}, skin, glm::angleAxis(-0.1f, Vector3(1, 0, 0)));
    Ref<Material> flesh = Lit({1, 1, 1, 1});
    flesh->name = "figure";
    Matrix4 placed = glm::translate(Matrix4(1), at) * glm::mat4_cast(Turn(turn));
    world.Add(body.Build("figure"), {flesh}, placed);
    // Glowing eyes, the one thing that reads at night.
    MeshBuilder eyes;
    // The eyes' front lies at 0.35, just beyond the unrotated head's front at 0.33, so they are
    // not buried in it.
    eyes.Box({-0.07f, 1.86f, 0.34f}, {0.07f, 0.05f, 0.02f}, {1, 1, 1, 1});
    eyes.Box({0.07f, 1.86f, 0.34f}, {0.07f, 0.05f, 0.02f}, {1, 1, 1, 1});
    // Made by the first figure and shared by the later ones, whereas each figure gets its own
    // flesh material.
    if (!m_Eyes) m_Eyes = Lit({1, 0.25f, 0.1f, 1}, {1, 0.2f, 0.05f, 1});
    world.Add(eyes.Build("eyes"), {m_Eyes}, placed);
}

}  // namespace Engine::Testing
