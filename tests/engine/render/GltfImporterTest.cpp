/*
 * Feeds hand-written glTF files to Model::Load and compares the resulting model with what the file
 * says, number by number. Json describes how Buffer's bytes are cut into views, so the two must
 * change together. Write puts both on disk in a folder that lives for one test, and the path it
 * returns goes to the importer. One test follows a good file through to placed instances. The
 * other damages text, buffer or node tree and expects no model and a logged error.
 */
#include "RenderFixture.h"
#include "engine/render/Model.h"

#include <fstream>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine::Testing {
namespace {

/// Writes a small glTF beside its buffer: one triangle with vertex colours under a node that is moved and
/// turned, a child joint with a skin, and two materials.
class GltfImporterTest : public RenderTest {
protected:
    void SetUp() override {
        // The base goes first: it makes the GL context current and creates the world that
        // Instantiate fills later.
        RenderTest::SetUp();
        // The process id keeps two test programs running at once from writing into each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / fmt::format("kelvo-gltf-{}", ::getpid());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        RenderTest::TearDown();
    }

    // Both streams are temporaries that close at the end of their statement, so the files are
    // complete on disk before the path is returned. The JSON must name its buffer as name +
    // ".bin", since nothing here ties the two together.
    std::string Write(const std::string& name, const std::string& json, const std::vector<float>& buffer) {
        std::ofstream(folder / (name + ".bin"), std::ios::binary)
            .write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(buffer.size() * 4));
        std::ofstream(folder / (name + ".gltf")) << json;
        return (folder / (name + ".gltf")).string();
    }

    /// Positions (3 x vec3), colours (3 x vec4), one inverse bind matrix, indices as floats' bit patterns.
    static std::vector<float> Buffer(uint32_t lastIndex = 2) {
        // Nine position floats and twelve colour floats make 21 floats or 84 bytes, which is where
        // Json starts the matrix view.
        std::vector<float> data = {1, 2, 3, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1};
        Matrix4 bind = glm::translate(Matrix4(1), Vector3(0, -1, -2));
        // Written column by column, as glTF stores matrices, so the translation lands in elements
        // 12 to 14. The 16 floats end at byte 148, where the indices begin.
        for (int i = 0; i < 16; ++i) data.push_back(bind[i / 4][i % 4]);
        uint32_t indices[3] = {0, 1, lastIndex};
        for (uint32_t index : indices) {
            float bits;
            // The index bits are copied, not converted: a float 2.0 would read back as a huge
            // integer under component type 5125, an unsigned int.
            std::memcpy(&bits, &index, 4);
            data.push_back(bits);
        }
        return data;
    }

    // Cuts the good buffer to a count of floats, so Truncated(20) leaves 80 of the 160 bytes.
    static std::vector<float> Truncated(size_t floats) {
        std::vector<float> data = Buffer();
        data.resize(floats);
        return data;
    }

    // The views cover 36 + 48 + 64 + 12 = 160 bytes, the default byteLength. Passing a smaller
    // number shortens only the declared buffer while the views stay as they are.
    static std::string Json(const std::string& bin, const std::string& nodes, int byteLength = 160) {
        return R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],)"
               R"("buffers":[{"uri":")" +
               bin + R"(","byteLength":)" + std::to_string(byteLength) +
               R"(}],"bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":48},)"
               R"({"buffer":0,"byteOffset":84,"byteLength":64},{"buffer":0,"byteOffset":148,"byteLength":12}],)"
               R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},)"
               R"({"bufferView":1,"componentType":5126,"count":3,"type":"VEC4"},)"
               R"({"bufferView":2,"componentType":5126,"count":1,"type":"MAT4"},)"
               R"({"bufferView":3,"componentType":5125,"count":3,"type":"SCALAR"}],)"
               R"("materials":[{"name":"skin","pbrMetallicRoughness":{"baseColorFactor":[0.5,0.25,1,1]}},)"
               R"({"name":"glow","emissiveFactor":[1,0.5,0]}],)"
               R"("meshes":[{"name":"tri","primitives":[{"attributes":{"POSITION":0,"COLOR_0":1},"indices":3,"material":1}]}],)"
               R"("skins":[{"joints":[1],"inverseBindMatrices":2}],)"
               R"("nodes":)" +
               nodes + "}";
    }

    // The rotation is x, y, z, w, a quarter turn about y. Node 2, "spare", is in neither the
    // scene's list nor a children list, which lets the test see whether such a node is still
    // placed.
    static constexpr const char* kNodes =
        R"([{"name":"root","mesh":0,"skin":0,"translation":[1,0,4],"rotation":[0,0.7071068,0,0.7071068],"children":[1]},)"
        R"({"name":"joint","translation":[0,1,2]},{"name":"spare","mesh":0,"extras":{"hidden":true}}])";

    std::filesystem::path folder;
};

TEST_F(GltfImporterTest, MirrorsXAndKeepsTheTreeSkinsAndMaterials) {
    Ref<Model> model = Model::Load(Write("good", Json("good.bin", kNodes), Buffer()));
    ASSERT_TRUE(model);
    ASSERT_EQ(model->meshes.size(), 1u);
    const Mesh& mesh = *model->meshes[0];
    EXPECT_EQ(mesh.vertices[0].position, Vector3(-1, 2, 3));
    EXPECT_EQ(mesh.vertices[1].color, (Color{0, 1, 0, 1}));
    // A mirror reverses a triangle's winding in space, yet the index order is expected exactly as
    // the file has it.
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2}));
    // The node's world matrix takes a point where the file's would, mirrored.
    std::vector<Matrix4> matrices = model->WorldMatrices(Matrix4(1));
    // The quaternion constructor takes w first, unlike the file. The turn takes (1, 2, 3) to (3,
    // 2, -1) and the move to (4, 2, 3), so the engine's point must be (-4, 2, 3).
    Matrix4 fileRoot =
        glm::translate(Matrix4(1), Vector3(1, 0, 4)) * glm::mat4_cast(Quaternion(0.7071068f, 0, 0.7071068f, 0));
    Vector3 filePoint = Vector3(fileRoot * Vector4(1, 2, 3, 1));
    Vector3 enginePoint = Vector3(matrices[0] * Vector4(mesh.vertices[0].position, 1));
    EXPECT_NEAR(glm::distance(enginePoint, Vector3(-filePoint.x, filePoint.y, filePoint.z)), 0, 1e-4f);
    EXPECT_EQ(model->nodes[1].parent, 0);
    EXPECT_EQ(model->FindNode("joint"), 1);
    ASSERT_EQ(model->skins.size(), 1u);
    EXPECT_EQ(model->skins[0].jointNames, std::vector<std::string>{"joint"});
    // Column 3 holds the translation. Its x is 0, so mirroring leaves it as written.
    EXPECT_EQ(Vector3(model->skins[0].inverseBinds[0][3]), Vector3(0, -1, -2));
    // The primitive names material 1, so this goes through the mesh's own list instead of taking
    // the first material.
    const Material& glow = *model->materials[model->meshMaterials[0][0]];
    EXPECT_EQ(glow.name, "glow");
    EXPECT_EQ(glow.properties.GetColor("_EmissionColor"), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(model->materials[0]->GetColor(), (Color{0.5f, 0.25f, 1, 1}));
    // Placed in a world, the skinned node gets one bone per joint.
    std::vector<Ref<MeshInstance>> placed = model->Instantiate(*world, Matrix4(1));
    // Root and spare carry the mesh and the joint has none, hence two instances from three nodes.
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->bones.size(), 1u);
    // A part the file marks hidden is placed but starts switched off.
    EXPECT_TRUE(placed[0]->enabled);
    EXPECT_FALSE(placed[1]->enabled);
}

TEST_F(GltfImporterTest, BrokenFilesGiveAnErrorLineAndNoModel) {
    // Without this the fixture's TearDown would fail the test for the very errors it provokes.
    expectErrors = true;
    std::string good = Json("good.bin", kNodes);
    // The view case declares 100 bytes and supplies 25 floats, exactly 100, so the file's size
    // agrees and only the matrix view, which ends at 148, is out of range.
    struct Case {
        const char* name;
        std::string json;
        std::vector<float> buffer;
    } cases[] = {
        {"truncated text", good.substr(0, good.size() / 2), Buffer()},
        {"truncated buffer", good, Truncated(20)},
        {"view past the buffer", Json("good.bin", kNodes, 100), Truncated(25)},
        {"index past the vertices", good, Buffer(7)},
        {"node cycle", Json("good.bin", R"([{"mesh":0,"children":[1]},{"children":[0]}])"), Buffer()},
        {"node its own child", Json("good.bin", R"([{"mesh":0,"children":[0]}])"), Buffer()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        std::filesystem::remove(folder / "good.bin");
        // The name stays "good" in each round because the JSON refers to good.bin.
        EXPECT_FALSE(Model::Load(Write("good", c.json, c.buffer)));
        EXPECT_FALSE(errors.empty());
    }
    errors.clear();
    EXPECT_FALSE(Model::Load((folder / "missing.gltf").string()));
    // A file that cannot be opened gives exactly one line, and it must name the file.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing.gltf"), std::string::npos);
}

}  // namespace
}  // namespace Engine::Testing
