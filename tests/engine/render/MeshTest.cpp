/*
 * Checks what Mesh::Apply accepts and when a mesh's GL objects are released. Refused meshes must
 * log one fitting line, stay unready and add nothing to a frame. The context test switches between
 * two windows and follows GlContext::waiting, the count of objects that cannot be deleted until
 * their own context is current.
 */
#include "../MeshCase.h"
#include "RenderFixture.h"

#include "engine/render/GlContext.h"

#include <limits>

namespace Engine::Testing {
namespace {

class MeshTest : public RenderTest {};

TEST_F(MeshTest, RefusesUnusableArraysWithAnErrorLine) {
    // Each case breaks one rule only. Index 3 with three points, for example, is one past the last
    // valid index, 2.
    const MeshCase cases[] = {
        {"empty", {}, {}, "no triangles"},
        {"index past the end", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 3}, "index past"},
        {"half a triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1}, "multiple of three"},
        {"not a number",
         {{0, 0, 0}, {std::numeric_limits<float>::quiet_NaN(), 0, 0}, {0, 1, 0}},
         {0, 1, 2},
         "not a number"},
    };
    expectErrors = true;
    for (const MeshCase& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        // A fresh mesh per case, so IsReady cannot be left over from an earlier one.
        Ref<Mesh> mesh = New<Mesh>();
        mesh->name = c.name;
        for (const Vector3& p : c.points) {
            Vertex v;
            v.position = p;
            mesh->vertices.push_back(v);
        }
        mesh->indices = c.indices;
        EXPECT_FALSE(mesh->Apply());
        EXPECT_FALSE(mesh->IsReady());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        // An unusable mesh is skipped by the renderer, not drawn from stale buffers.
        world->Add(mesh, {New<Material>()}, Matrix4(1));
        Draw();
        // Refused meshes of earlier cases are still in the world, so the zero covers them as well.
        EXPECT_EQ(renderer->stats().triangles, 0);
    }
}

TEST_F(MeshTest, ASubMeshOutsideItsIndicesIsRefused) {
    Ref<Mesh> mesh = MeshBuilder().Box({0, 0, 0}, {1, 1, 1}, {}).Build("box");
    expectErrors = true;
    // A box has 12 triangles and so 36 indices. The range from 30 of length 12 would end at 42;
    // below, 12 + 24 ends exactly at 36 and is allowed.
    mesh->subMeshes = {{0, 12}, {30, 12}};
    EXPECT_FALSE(mesh->Apply());
    ASSERT_EQ(errors.size(), 1u);
    mesh->subMeshes = {{0, 12}, {12, 24}};
    errors.clear();
    EXPECT_TRUE(mesh->Apply());
    EXPECT_EQ(mesh->SubMeshCount(), 2);
    EXPECT_EQ(mesh->bounds().max(), Vector3(0.5f));
}

TEST_F(MeshTest, GlObjectsAreFreedInTheContextThatMadeThem) {
    WindowSettings settings;
    settings.offscreen = true, settings.vsync = false, settings.width = 16, settings.height = 16;
    Ref<Window> other = Window::Open(settings);
    ASSERT_TRUE(other);
    // The first mesh has to be made in the shared window's context, whichever one opening the
    // other window left current.
    window->MakeCurrent();
    Ref<Mesh> mine = MeshBuilder().Box({0, 0, 0}, {1, 1, 1}, {}).Build("mine");
    // Counts are compared with this starting value, so objects already waiting do not matter.
    const int before = GlContext::waiting();

    other->MakeCurrent();
    Ref<Mesh> theirs = MeshBuilder().Box({0, 0, 0}, {1, 1, 1}, {}).Build("theirs");
    // Drops the last reference while the wrong context is current. GL names belong to a context,
    // so deleting them here could hit the other window's objects.
    mine = {};
    EXPECT_EQ(GlContext::waiting(), before + 3) << "a vertex array and two buffers wait for their own context";
    // Making the owner current is what empties its queue.
    window->MakeCurrent();
    EXPECT_EQ(GlContext::waiting(), before);

    theirs = {};
    EXPECT_EQ(GlContext::waiting(), before + 3);
    // Closes the second window with three objects still queued for it; the queue must forget them.
    other = {};
    EXPECT_EQ(GlContext::waiting(), before) << "a closed context took its objects with it";
    // A context has to be current again before new buffers can be made.
    window->MakeCurrent();
    Ref<Mesh> again = MeshBuilder().Box({0, 0, 0}, {1, 1, 1}, {}).Build("again");
    EXPECT_TRUE(again->IsReady());
    EXPECT_TRUE(Gl::Check("after the other context closed"));
}

}  // namespace
}  // namespace Engine::Testing
