/*
 * Reads a glTF file's first skin and its animations into a library of one skeleton and its clips,
 * mirroring everything across X on the way. Import reads the skeleton first, then the clips, which
 * refer to bones by node name rather than by index. The helpers throw when the data is
 * inconsistent, and Import turns that into one log line and an empty reference, so a half-read
 * library is not handed out.
 */
#include "engine/animation/GltfAnimationImporter.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/GltfFile.h"

#include <tiny_gltf.h>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace Engine {

namespace {

// Carries the reason up to Import, which puts it in the log after the path.
class BadAnimation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The mirror is its own inverse, so placing it on both sides of a matrix re-expresses that matrix
// in mirrored space. On one side only, it would leave a reflection in the result.
const Matrix4 kMirrorX = glm::scale(Matrix4(1), Vector3(-1, 1, 1));

Vector3 MirroredPoint(const float* v) { return {-v[0], v[1], v[2]}; }
// glTF stores x, y, z, w while the constructor takes w first. Mirroring across X keeps turns about
// X and reverses those about Y and Z, so a quarter turn about Y comes out as a quarter turn the
// other way.
Quaternion MirroredRotation(const float* q) { return glm::normalize(Quaternion(q[3], q[0], -q[1], -q[2])); }

/// The float elements of an accessor, `width` floats each, with every offset checked against its buffer.
std::vector<float> ReadFloats(const tinygltf::Model& file, int index, int width) {
    if (index < 0 || index >= static_cast<int>(file.accessors.size())) throw BadAnimation("an accessor is missing");
    const tinygltf::Accessor& accessor = file.accessors[index];
    if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) throw BadAnimation("an accessor is not of floats");
    if (tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type)) != width)
        throw BadAnimation("an accessor has the wrong type");
    if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(file.bufferViews.size()))
        throw BadAnimation("an accessor has no buffer view");
    const tinygltf::BufferView& view = file.bufferViews[accessor.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(file.buffers.size()))
        throw BadAnimation("a view has no buffer");
    const std::vector<unsigned char>& data = file.buffers[view.buffer].data;
    const size_t elementSize = sizeof(float) * width;
    // A stride of zero means the elements are tightly packed.
    const size_t stride = view.byteStride ? view.byteStride : elementSize;
    const size_t start = view.byteOffset + accessor.byteOffset;
    const size_t count = accessor.count;
    // The last element needs only its own size, not a full stride: three elements of 12 bytes set
    // 16 apart end at byte 44, not 48. An empty accessor is let through first, because count - 1
    // would wrap around.
    if (count > 0 && (start + stride * (count - 1) + elementSize > data.size() ||
                      accessor.byteOffset + stride * (count - 1) + elementSize > view.byteLength))
        throw BadAnimation("an accessor runs past its buffer");
    std::vector<float> out(count * width);
    // Copying one element at a time drops the gaps between interleaved elements and makes no
    // demand on the alignment of the bytes.
    for (size_t i = 0; i < count; ++i) std::memcpy(&out[i * width], data.data() + start + stride * i, elementSize);
    return out;
}

// Parts the node leaves out keep the identity defaults. Scale is taken as it stands, since a
// factor along an axis is the same after mirroring.
BoneTransform NodeTransform(const tinygltf::Node& node) {
    BoneTransform result;
    float v[4];
    if (node.translation.size() == 3) {
        for (int i = 0; i < 3; ++i) v[i] = static_cast<float>(node.translation[i]);
        result.position = MirroredPoint(v);
    }
    if (node.rotation.size() == 4) {
        for (int i = 0; i < 4; ++i) v[i] = static_cast<float>(node.rotation[i]);
        result.rotation = MirroredRotation(v);
    }
    if (node.scale.size() == 3) result.scale = {node.scale[0], node.scale[1], node.scale[2]};
    return result;
}

Matrix4 NodeMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() != 16) return NodeTransform(node).ToMatrix();
    Matrix4 m;
    // Both glTF and glm store matrices column by column, so the values go across in order.
    for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = static_cast<float>(node.matrix[i]);
    return kMirrorX * m * kMirrorX;
}

// glTF lists only children, so the links are turned round here. A node that is nobody's child
// keeps -1, and child indices outside the file are ignored.
std::vector<int> NodeParents(const tinygltf::Model& file) {
    std::vector<int> parents(file.nodes.size(), -1);
    for (size_t i = 0; i < file.nodes.size(); ++i)
        for (int child : file.nodes[i].children)
            if (child >= 0 && child < static_cast<int>(parents.size())) parents[child] = static_cast<int>(i);
    return parents;
}

Matrix4 NodeWorld(const tinygltf::Model& file, const std::vector<int>& parents, int node) {
    // A node of -1 yields the identity, which SkeletonRoot relies on when the root bone has no
    // parent. Going upwards, each ancestor is multiplied on the left, so the outermost applies
    // last.
    Matrix4 world(1);
    // The parents were read from the children lists; a broken tree stops after as many steps as there are nodes.
    for (size_t steps = 0; node >= 0 && steps <= file.nodes.size(); ++steps, node = parents[node])
        world = NodeMatrix(file.nodes[node]) * world;
    return world;
}

/// What lies above the root bones, seen from the node that draws the skinned mesh.
Matrix4 SkeletonRoot(const tinygltf::Model& file, const std::vector<int>& parents, int rootBoneNode) {
    // Stays the identity when no node draws the first skin; otherwise the first such node decides.
    Matrix4 meshWorld(1);
    for (size_t node = 0; node < file.nodes.size(); ++node)
        if (file.nodes[node].skin == 0) {
            meshWorld = NodeWorld(file, parents, static_cast<int>(node));
            break;
        }
    // Starts from the root bone's parent, because the bone's own transform is already its bind
    // transform and would count twice.
    return glm::inverse(meshWorld) * NodeWorld(file, parents, parents[rootBoneNode]);
}

Ref<Skeleton> ReadSkeleton(const tinygltf::Model& file) {
    // A file without a skin still gives a skeleton, an empty one, so its clips can be read.
    if (file.skins.empty()) return New<Skeleton>();
    const tinygltf::Skin& skin = file.skins[0];
    const std::vector<int> parents = NodeParents(file);
    // Maps node indices to bone indices, with -1 for nodes that are not joints. Bones keep the
    // order of the skin's joints, so joint i is bone i.
    std::vector<int> boneOfNode(file.nodes.size(), -1);
    for (size_t i = 0; i < skin.joints.size(); ++i) {
        int node = skin.joints[i];
        // The loops below index nodes by joint without checking again, so a bad index has to be
        // caught here.
        if (node < 0 || node >= static_cast<int>(file.nodes.size())) throw BadAnimation("a joint is not a node");
        boneOfNode[node] = static_cast<int>(i);
    }
    std::vector<float> inverse;
    if (skin.inverseBindMatrices >= 0) inverse = ReadFloats(file, skin.inverseBindMatrices, 16);
    // Sixteen floats for each joint: 20 joints need 320. The matrices may also be absent
    // altogether.
    if (!inverse.empty() && inverse.size() != skin.joints.size() * 16)
        throw BadAnimation("the inverse bind matrices do not match the joints");
    std::vector<Bone> bones(skin.joints.size());
    for (size_t i = 0; i < skin.joints.size(); ++i) {
        int node = skin.joints[i];
        bones[i].name = file.nodes[node].name;
        // A joint whose parent node is not itself a joint becomes a root bone.
        bones[i].parent = parents[node] >= 0 ? boneOfNode[parents[node]] : -1;
        bones[i].bind = NodeTransform(file.nodes[node]);
        if (!inverse.empty()) {
            Matrix4 m;
            std::memcpy(glm::value_ptr(m), &inverse[i * 16], sizeof(float) * 16);
            bones[i].inverseBind = kMirrorX * m * kMirrorX;
        }
    }
    std::vector<BoneAnchor> anchors;
    for (size_t node = 0; node < file.nodes.size(); ++node) {
        int parent = parents[node];
        // An anchor is a node directly under a joint that is neither a joint nor a mesh, such as
        // an empty node placed in a hand. Nodes deeper down are passed over.
        if (boneOfNode[node] >= 0 || parent < 0 || boneOfNode[parent] < 0 || file.nodes[node].mesh >= 0) continue;
        anchors.push_back({file.nodes[node].name, boneOfNode[parent], NodeMatrix(file.nodes[node])});
    }
    // The first bone without a parent supplies the one root matrix the skeleton takes.
    int rootBone = 0;
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].parent < 0) {
            rootBone = static_cast<int>(i);
            break;
        }
    // Without joints there is no root bone to index, so the identity is used.
    Matrix4 root = skin.joints.empty() ? Matrix4(1) : SkeletonRoot(file, parents, skin.joints[rootBone]);
    return New<Skeleton>(std::move(bones), std::move(anchors), root);
}

// Fills one track from a sampler. The read function turns the floats of one key into a value and
// does any mirroring, so the keys are stored already converted.
template <class V, class Read>
void ReadTrack(const tinygltf::Model& file, const tinygltf::AnimationSampler& sampler, int width, KeyTrack<V>& track,
               Read read) {
    track.times = ReadFloats(file, sampler.input, 1);
    std::vector<float> values = ReadFloats(file, sampler.output, width);
    // A cubic spline stores an in-tangent, the value and an out-tangent per key: keep the values.
    bool cubic = sampler.interpolation == "CUBICSPLINE";
    size_t perKey = cubic ? 3 : 1;
    // This match keeps the indexing below in bounds. For a cubic rotation, width is 4 and a key
    // takes 12 floats, so the value of key 2 starts at (2 * 3 + 1) * 4 = 28.
    if (values.size() != track.times.size() * width * perKey) throw BadAnimation("a sampler's keys do not match");
    // Cubic keys are played as linear ones, since their tangents are dropped.
    track.interpolation = sampler.interpolation == "STEP" ? KeyInterpolation::Step : KeyInterpolation::Linear;
    for (size_t key = 0; key < track.times.size(); ++key)
        track.values.push_back(read(&values[(key * perKey + (cubic ? 1 : 0)) * width]));
    // Equal neighbouring times are accepted. ReadClip takes the last time as the track's end,
    // which holds only while times do not fall.
    for (size_t key = 1; key < track.times.size(); ++key)
        if (track.times[key] < track.times[key - 1]) throw BadAnimation("a sampler's times go backwards");
}

void ReadEvents(const tinygltf::Value& events, AnimationClip& clip) {
    if (!events.IsArray()) return;
    for (size_t i = 0; i < events.ArrayLen(); ++i) {
        const tinygltf::Value& e = events.Get(static_cast<int>(i));
        ClipEvent event;
        if (e.Has("time")) event.time = static_cast<float>(e.Get("time").GetNumberAsDouble());
        if (e.Has("name")) event.name = e.Get("name").Get<std::string>();
        if (e.Has("argument") && e.Get("argument").IsString()) event.argument = e.Get("argument").Get<std::string>();
        // An event without a name is dropped, as handlers are found by name.
        if (!event.name.empty()) clip.AddEvent(std::move(event));
    }
}

Ref<AnimationClip> ReadClip(const tinygltf::Model& file, const tinygltf::Animation& animation) {
    Ref<AnimationClip> clip = New<AnimationClip>();
    clip->name = animation.name;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        int node = channel.target_node;
        // A channel without a valid target node is skipped, while a bad sampler index rejects the
        // whole file.
        if (node < 0 || node >= static_cast<int>(file.nodes.size())) continue;
        if (channel.sampler < 0 || channel.sampler >= static_cast<int>(animation.samplers.size()))
            throw BadAnimation("a channel has no sampler");
        const tinygltf::AnimationSampler& sampler = animation.samplers[channel.sampler];
        const std::string& bone = file.nodes[node].name;
        BoneTrack* track = nullptr;
        // glTF gives translation, rotation and scale separate channels, so those for one bone are
        // gathered in one track by name. The search is repeated for each channel because adding a
        // track may move the others and leave an old pointer dangling.
        for (BoneTrack& existing : clip->tracks)
            if (existing.bone == bone) track = &existing;
        if (!track) {
            clip->tracks.emplace_back().bone = bone;
            track = &clip->tracks.back();
        }
        // Other paths, such as morph target weights, match no branch and add no keys.
        if (channel.target_path == "translation")
            ReadTrack(file, sampler, 3, track->position, [](const float* v) { return MirroredPoint(v); });
        else if (channel.target_path == "rotation")
            ReadTrack(file, sampler, 4, track->rotation, [](const float* v) { return MirroredRotation(v); });
        else if (channel.target_path == "scale")
            ReadTrack(file, sampler, 3, track->scale, [](const float* v) { return Vector3(v[0], v[1], v[2]); });
        // The clip lasts until the latest key of any track: with last keys at 1.2 and 1.5, the
        // length is 1.5. An empty track has no last time to read.
        if (!track->position.empty()) clip->length = std::max(clip->length, track->position.times.back());
        if (!track->rotation.empty()) clip->length = std::max(clip->length, track->rotation.times.back());
        if (!track->scale.empty()) clip->length = std::max(clip->length, track->scale.times.back());
    }
    const tinygltf::Value& extras = animation.extras;
    // A stated duration replaces the length found from the keys, so it has to come after the
    // channels. With keys ending at 1.5 and a duration of 2, the clip lasts 2 seconds.
    if (extras.Has("duration")) clip->length = static_cast<float>(extras.Get("duration").GetNumberAsDouble());
    if (extras.Has("loop") && extras.Get("loop").IsBool()) clip->loop = extras.Get("loop").Get<bool>();
    if (extras.Has("events")) ReadEvents(extras.Get("events"), *clip);
    return clip;
}

}  // namespace

Ref<AnimationLibrary> GltfAnimationImporter::Import(const std::string& path) {
    tinygltf::Model file;
    std::string error, warning;
    if (!ReadGltfFile(path, file, error, warning)) {
        Log::Error("#Animation# cannot read clips of {}: {}", path, error);
        return {};
    }
    try {
        Ref<AnimationLibrary> library = New<AnimationLibrary>();
        library->path = path;
        library->skeleton = ReadSkeleton(file);
        for (const tinygltf::Animation& animation : file.animations)
            library->clips.push_back(ReadClip(file, animation));
        return library;
    } catch (const std::exception& bad) {
        Log::Error("#Animation# cannot read clips of {}: {}", path, bad.what());
        return {};
    }
}

}  // namespace Engine
