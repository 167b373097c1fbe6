/*
 * Turns a glTF file into a `Model`, mirroring it in x to go from glTF's right-handed space to the
 * engine's left-handed one. `Import` loads the file and hands it to `Convert`, which reads
 * textures, materials, meshes, nodes and skins in that order, because later parts check or use
 * earlier ones. Vertex data, indices and bind matrices come through `ReadAccessor`, which checks
 * their ranges. Bad numbers throw `BadGltf` from any depth; `Import` catches it, logs one line and
 * returns an empty Ref, so a half-built model never gets out.
 */
#include "engine/render/GltfImporter.h"

#include "engine/core/Log.h"
#include "engine/render/GltfFile.h"
#include "engine/render/Model.h"

#include <tiny_gltf.h>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace Engine {

namespace {

/// Thrown inside the import when the file's own numbers do not add up.
class BadGltf : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

const Matrix4 kMirrorX = glm::scale(Matrix4(1), Vector3(-1, 1, 1));

// The mirror is its own inverse, so mirroring two matrices and multiplying them equals mirroring
// their product. Node chains and bind matrices therefore stay consistent. A move of (2, 0, 0)
// becomes (-2, 0, 0).
Matrix4 Mirrored(const Matrix4& m) { return kMirrorX * m * kMirrorX; }

/// Reads the elements of an accessor as floats (normalised integers become 0..1), `width` per element.
std::vector<float> ReadAccessor(const tinygltf::Model& file, int index, int width) {
    if (index < 0 || index >= static_cast<int>(file.accessors.size())) throw BadGltf("an accessor is missing");
    const tinygltf::Accessor& accessor = file.accessors[index];
    if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(file.bufferViews.size()))
        throw BadGltf("an accessor has no buffer view");
    const tinygltf::BufferView& view = file.bufferViews[accessor.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(file.buffers.size())) throw BadGltf("a view has no buffer");
    const std::vector<unsigned char>& data = file.buffers[view.buffer].data;
    int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
    int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType));
    // An accessor may have more components than asked for, and the extra ones are skipped; fewer
    // would make the loop below read into the next element.
    if (components <= 0 || componentSize <= 0 || components < width) throw BadGltf("an accessor has the wrong type");
    size_t elementSize = static_cast<size_t>(components) * componentSize;
    // A stride of 0 means the elements are packed with no gap.
    size_t stride = view.byteStride ? view.byteStride : elementSize;
    size_t start = view.byteOffset + accessor.byteOffset;
    size_t count = accessor.count;
    // The last element needs only its own size, not a whole stride: 3 elements of 12 bytes at
    // stride 16 end at byte 44. The end is held against both the buffer and the view. An empty
    // accessor skips the test, since count - 1 would wrap around.
    if (count > 0 && (start + stride * (count - 1) + elementSize > data.size() ||
                      accessor.byteOffset + stride * (count - 1) + elementSize > view.byteLength))
        throw BadGltf("an accessor runs past its buffer");
    std::vector<float> out(count * width);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* element = data.data() + start + stride * i;
        for (int c = 0; c < width; ++c) {
            const unsigned char* p = element + static_cast<size_t>(c) * componentSize;
            float value = 0;
            switch (accessor.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    // Copied rather than cast, because the file's bytes need not be aligned for
                    // the type.
                    std::memcpy(&value, p, 4);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    // A normalised 255 becomes 1.0, while a plain joint number 7 stays 7.0.
                    value = *p / (accessor.normalized ? 255.f : 1.f);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t v;
                    std::memcpy(&v, p, 2);
                    value = v / (accessor.normalized ? 65535.f : 1.f);
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    uint32_t v;
                    std::memcpy(&v, p, 4);
                    value = static_cast<float>(v);
                    break;
                }
                default:
                    throw BadGltf("an accessor has an unsupported component type");
            }
            out[i * width + c] = value;
        }
    }
    return out;
}

// Null both for an attribute the primitive lacks and for one whose accessor number is out of
// range, so callers treat a bad number as an absent attribute.
const tinygltf::Accessor* Attribute(const tinygltf::Model& file, const tinygltf::Primitive& primitive, const char* name,
                                    int& index) {
    auto found = primitive.attributes.find(name);
    index = found == primitive.attributes.end() ? -1 : found->second;
    return index >= 0 && index < static_cast<int>(file.accessors.size()) ? &file.accessors[index] : nullptr;
}

// Appends one primitive's vertices to those already in `into`. Positions are required and set the
// count; the other attributes are optional and leave the vertex's defaults when absent.
void ReadVertices(const tinygltf::Model& file, const tinygltf::Primitive& primitive, std::vector<Vertex>& into) {
    int at = -1;
    if (!Attribute(file, primitive, "POSITION", at)) throw BadGltf("a primitive has no positions");
    std::vector<float> positions = ReadAccessor(file, at, 3);
    size_t count = positions.size() / 3, base = into.size();
    into.resize(base + count);
    for (size_t i = 0; i < count; ++i)
        into[base + i].position = {-positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]};
    auto each = [&](const char* name, int width, auto apply) {
        int index = -1;
        if (!Attribute(file, primitive, name, index)) return;
        // Checked before reading, because the loop below takes `count` elements from the values
        // whatever their real number.
        if (file.accessors[index].count != count) throw BadGltf(std::string(name) + " has the wrong count");
        std::vector<float> values = ReadAccessor(file, index, width);
        for (size_t i = 0; i < count; ++i) apply(into[base + i], &values[i * width]);
    };
    each("NORMAL", 3, [](Vertex& v, const float* n) { v.normal = {-n[0], n[1], n[2]}; });
    each("TEXCOORD_0", 2, [](Vertex& v, const float* t) { v.uv = {t[0], t[1]}; });
    int colorIndex = -1;
    const tinygltf::Accessor* color = Attribute(file, primitive, "COLOR_0", colorIndex);
    // Colours come with or without alpha, and the width asked for must not exceed what the
    // accessor holds. Three components get an alpha of 1.
    int colorWidth = color && color->type == TINYGLTF_TYPE_VEC4 ? 4 : 3;
    each("COLOR_0", colorWidth,
         [&](Vertex& v, const float* c) { v.color = {c[0], c[1], c[2], colorWidth == 4 ? c[3] : 1.f}; });
    each("JOINTS_0", 4, [](Vertex& v, const float* j) {
        for (int k = 0; k < 4; ++k) {
            // Checked while still a float, before the cast to eight bits could change the number.
            if (j[k] < 0 || j[k] >= MeshInstance::kMaxBones) throw BadGltf("a vertex names a joint past the limit");
            v.joints[k] = static_cast<uint8_t>(j[k]);
        }
    });
    each("WEIGHTS_0", 4, [](Vertex& v, const float* w) { v.weights = {w[0], w[1], w[2], w[3]}; });
}

/// Merges corners that are the same in every attribute. Files often give each triangle its own three corners;
/// shared ones are shaded once per draw, which matters most on a software rasteriser.
void Weld(Mesh& mesh) {
    static_assert(sizeof(Vertex) == 68, "a vertex is compared byte for byte, so it must have no padding");
    // The keys are views into mesh.vertices, not copies, so that vector must not change until the
    // last lookup is done. This is why the merged vertices go to a separate vector and are moved
    // in at the end.
    std::unordered_map<std::string_view, uint32_t> seen;
    std::vector<Vertex> unique;
    unique.reserve(mesh.vertices.size());
    std::vector<uint32_t> renumber(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        std::string_view bytes(reinterpret_cast<const char*>(&mesh.vertices[i]), sizeof(Vertex));
        // A new vertex gets the next free number, a repeated one the number of its first copy:
        // vertices A, B, A give renumber 0, 1, 0 and leave A, B. Equality is by bytes, so 0.0 and
        // -0.0 stay apart.
        auto [at, added] = seen.try_emplace(bytes, static_cast<uint32_t>(unique.size()));
        if (added) unique.push_back(mesh.vertices[i]);
        renumber[i] = at->second;
    }
    for (uint32_t& index : mesh.indices) index = renumber[index];
    mesh.vertices = std::move(unique);
}

// Joins the triangle primitives of a glTF mesh into one mesh with a sub-mesh for each. `materials`
// gets one entry per sub-mesh in the same order, still as the file's numbers, which `Convert`
// checks afterwards.
Ref<Mesh> ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source, std::vector<int>& materials) {
    Ref<Mesh> mesh = New<Mesh>();
    mesh->name = source.name;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        // A mode of -1 is taken as triangles. Points, lines, strips and fans are skipped before
        // anything is added, which keeps sub-meshes and materials in step.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) continue;
        uint32_t base = static_cast<uint32_t>(mesh->vertices.size());
        ReadVertices(file, primitive, mesh->vertices);
        uint32_t first = static_cast<uint32_t>(mesh->indices.size());
        uint32_t added = static_cast<uint32_t>(mesh->vertices.size()) - base;
        if (primitive.indices >= 0) {
            // A primitive's indices count from its own first vertex: with 4 vertices already in
            // the mesh, index 2 becomes 6.
            for (float index : ReadAccessor(file, primitive.indices, 1))
                mesh->indices.push_back(base + static_cast<uint32_t>(index));
        } else {
            // Without indices the vertices are triangle corners in the order they stand.
            for (uint32_t i = 0; i < added; ++i) mesh->indices.push_back(base + i);
        }
        mesh->subMeshes.push_back({first, static_cast<uint32_t>(mesh->indices.size()) - first});
        materials.push_back(primitive.material);
    }
    // Indices are checked before welding, which trusts them.
    for (uint32_t index : mesh->indices)
        if (index >= mesh->vertices.size()) throw BadGltf("mesh '" + source.name + "' has an index past its vertices");
    // Welding changes the values of indices but not their number or order, so the sub-mesh ranges
    // recorded above stay right.
    Weld(*mesh);
    if (!mesh->Apply()) throw BadGltf("mesh '" + source.name + "' is unusable");
    return mesh;
}

Ref<Texture> ReadTexture(const tinygltf::Image& image) {
    // An image that is not 8 bits a channel or has fewer than three channels gives an empty Ref,
    // and the import goes on without it.
    if (image.width <= 0 || image.height <= 0 || image.bits != 8 || image.component < 3) return {};
    // Filled with 255, so an image of three channels comes out opaque.
    std::vector<uint8_t> rgba(static_cast<size_t>(image.width) * image.height * 4, 255);
    // `at` throws when the pixel data is shorter than the size promises; `Import` catches that as
    // a std::exception.
    for (size_t i = 0; i < rgba.size() / 4; ++i)
        for (int c = 0; c < image.component && c < 4; ++c) rgba[i * 4 + c] = image.image.at(i * image.component + c);
    Ref<Texture> texture = New<Texture>();
    return texture->SetPixels(image.width, image.height, rgba) ? texture : Ref<Texture>();
}

Ref<Material> ReadMaterial(const tinygltf::Model& file, const tinygltf::Material& source,
                           const std::vector<Ref<Texture>>& textures) {
    // Only "BLEND" becomes transparent; any other alpha mode is drawn as lit.
    Ref<Material> material = New<Material>(source.alphaMode == "BLEND" ? "Transparent" : "Lit");
    material->name = source.name;
    const auto& base = source.pbrMetallicRoughness.baseColorFactor;
    if (base.size() == 4)
        material->SetColor({static_cast<float>(base[0]), static_cast<float>(base[1]), static_cast<float>(base[2]),
                            static_cast<float>(base[3])});
    const auto& glow = source.emissiveFactor;
    if (glow.size() == 3 && (glow[0] > 0 || glow[1] > 0 || glow[2] > 0))
        material->SetEmission(
            {static_cast<float>(glow[0]), static_cast<float>(glow[1]), static_cast<float>(glow[2]), 1});
    if (source.doubleSided) material->cull = CullMode::Off;
    // Metal and glass mirror the place's reflection, the more the smoother they are.
    const double metallic = source.pbrMetallicRoughness.metallicFactor;
    const double roughness = source.pbrMetallicRoughness.roughnessFactor;
    // Metallic 1 with roughness 0.25 gives 0.75; a fully rough metal gives 0. Without metal the
    // property is not set.
    if (metallic > 0) material->properties.SetFloat("_Reflectivity", static_cast<float>(metallic * (1 - roughness)));
    int texture = source.pbrMetallicRoughness.baseColorTexture.index;
    if (texture >= 0 && texture < static_cast<int>(file.textures.size())) {
        // A material names a texture and the texture names an image. `textures` is ordered by
        // image, so the second number picks from it, and an image that could not be used leaves
        // the material without a texture.
        int image = file.textures[texture].source;
        if (image >= 0 && image < static_cast<int>(textures.size()) && textures[image])
            material->properties.SetTexture("_MainTex", textures[image]);
    }
    return material;
}

// A node gives either a whole matrix or separate move, turn and scale. Parts it leaves out keep
// their neutral value, so an empty node is the identity.
Matrix4 LocalMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Matrix4 m;
        float* to = glm::value_ptr(m);
        // glTF and glm both store matrices column by column, so the numbers are copied in order.
        for (int i = 0; i < 16; ++i) to[i] = static_cast<float>(node.matrix[i]);
        return Mirrored(m);
    }
    Vector3 t(0), s(1);
    Quaternion r(1, 0, 0, 0);
    if (node.translation.size() == 3) t = {-node.translation[0], node.translation[1], node.translation[2]};
    // Mirroring changes no sign here, because a scale along the axes is the same on both sides.
    if (node.scale.size() == 3) s = {node.scale[0], node.scale[1], node.scale[2]};
    // A rotation mirrored in x keeps its angle and turns about (x, -y, -z).
    if (node.rotation.size() == 4)
        r = Quaternion(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                       static_cast<float>(-node.rotation[1]), static_cast<float>(-node.rotation[2]));
    // The scale applies first, then the turn, then the move. The quaternion is normalised because
    // mat4_cast expects unit length.
    return glm::translate(Matrix4(1), t) * glm::mat4_cast(glm::normalize(r)) * glm::scale(Matrix4(1), s);
}

void ReadNodes(const tinygltf::Model& file, Model& model) {
    int count = static_cast<int>(file.nodes.size());
    // Sized in full before the loop, since a node sets the parent of children that may come later
    // in the list.
    model.nodes.resize(file.nodes.size());
    for (int i = 0; i < count; ++i) {
        const tinygltf::Node& source = file.nodes[i];
        ModelNode& node = model.nodes[i];
        node.name = source.name;
        node.local = LocalMatrix(source);
        // A mesh or skin number out of range becomes -1, for none. Skins are counted in the file
        // because the model's own are read after the nodes.
        node.mesh = source.mesh >= 0 && source.mesh < static_cast<int>(model.meshes.size()) ? source.mesh : -1;
        node.skin = source.skin >= 0 && source.skin < static_cast<int>(file.skins.size()) ? source.skin : -1;
        if (source.extras.IsObject() && source.extras.Has("hidden") && source.extras.Get("hidden").IsBool())
            node.hidden = source.extras.Get("hidden").Get<bool>();
        // A node may have one parent at most, so a second claim on the same child is refused, as
        // is a node that names itself.
        for (int child : source.children) {
            if (child < 0 || child >= count || model.nodes[child].parent >= 0 || child == i)
                throw BadGltf("the node tree is broken");
            node.children.push_back(child);
            model.nodes[child].parent = i;
        }
    }
    for (int i = 0; i < count; ++i)
        if (model.nodes[i].parent < 0) model.roots.push_back(i);
    // A cycle leaves nodes that no root reaches.
    int reached = 0;
    std::vector<int> stack = model.roots;
    // If nodes 0 and 1 name each other as children, both have parents, no root exists and 0 of 2
    // are reached. The bound on `reached` ends the walk in any case.
    while (!stack.empty() && reached <= count) {
        int node = stack.back();
        stack.pop_back();
        ++reached;
        for (int child : model.nodes[node].children) stack.push_back(child);
    }
    if (reached != count) throw BadGltf("the node tree has a cycle");
}

// Needs the nodes in place, because joints are checked against them and take their names from
// them.
void ReadSkins(const tinygltf::Model& file, Model& model) {
    for (const tinygltf::Skin& source : file.skins) {
        ModelSkin skin;
        skin.name = source.name;
        if (source.joints.size() > MeshInstance::kMaxBones) throw BadGltf("a skin has more than 64 joints");
        std::vector<float> inverse;
        if (source.inverseBindMatrices >= 0) inverse = ReadAccessor(file, source.inverseBindMatrices, 16);
        // One matrix of 16 floats per joint: 20 joints need 320. When there are none, the joints
        // get identity matrices.
        if (!inverse.empty() && inverse.size() != source.joints.size() * 16)
            throw BadGltf("a skin's inverse binds do not match its joints");
        for (size_t j = 0; j < source.joints.size(); ++j) {
            int joint = source.joints[j];
            if (joint < 0 || joint >= static_cast<int>(model.nodes.size()))
                throw BadGltf("a skin names a missing joint");
            skin.joints.push_back(joint);
            skin.jointNames.push_back(model.nodes[joint].name);
            Matrix4 bind(1);
            // Mirrored like the node matrices, so that a joint's transform and its inverse bind
            // still cancel out in the bind pose.
            if (!inverse.empty()) bind = Mirrored(glm::make_mat4(&inverse[j * 16]));
            skin.inverseBinds.push_back(bind);
        }
        model.skins.push_back(std::move(skin));
    }
}

void Convert(const tinygltf::Model& file, Model& model) {
    // An unusable image still adds its empty Ref, so places in model.textures match the file's
    // image numbers.
    for (const tinygltf::Image& image : file.images) model.textures.push_back(ReadTexture(image));
    for (const tinygltf::Material& material : file.materials)
        model.materials.push_back(ReadMaterial(file, material, model.textures));
    for (const tinygltf::Mesh& mesh : file.meshes) {
        std::vector<int> materials;
        model.meshes.push_back(ReadMesh(file, mesh, materials));
        // -1 stands for no material, whether the primitive named none or one that does not exist.
        for (int& index : materials)
            if (index < 0 || index >= static_cast<int>(model.materials.size())) index = -1;
        model.meshMaterials.push_back(std::move(materials));
    }
    ReadNodes(file, model);
    ReadSkins(file, model);
}

}  // namespace

Ref<Model> GltfImporter::Import(const std::string& path) {
    tinygltf::Model file;
    std::string error, warning;
    if (!ReadGltfFile(path, file, error, warning)) {
        Log::Error("#Render# cannot read model {}: {}", path, error);
        return {};
    }
    if (!warning.empty()) Log::Warning("#Render# model {}: {}", path, warning);
    Ref<Model> model = New<Model>();
    model->path = path;
    // The second handler takes what the standard library throws, such as a failed allocation, so
    // that a bad file does not end the program.
    try {
        Convert(file, *model);
    } catch (const BadGltf& bad) {
        Log::Error("#Render# cannot read model {}: {}", path, bad.what());
        return {};
    } catch (const std::exception& bad) {
        Log::Error("#Render# cannot read model {}: {}", path, bad.what());
        return {};
    }
    return model;
}

}  // namespace Engine
