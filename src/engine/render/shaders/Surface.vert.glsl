R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in uvec4 aJoints;
layout(location = 5) in vec4 aWeights;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform vec4 _MainTexTilingOffset;
#ifdef SKINNED
uniform mat4 uBones[64];
#endif
#ifdef OUTLINE
uniform float _Outline;
#endif

out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vShadow;

void main() {
    vec4 position = vec4(aPosition, 1.0);
    vec3 normal = aNormal;
#ifdef SKINNED
    mat4 skin = uBones[aJoints.x] * aWeights.x + uBones[aJoints.y] * aWeights.y +
                uBones[aJoints.z] * aWeights.z + uBones[aJoints.w] * aWeights.w;
    position = skin * position;
    normal = mat3(skin) * normal;
#endif
    vec4 world = uModel * position;
    vNormal = normalize(uNormalMatrix * normal);
#ifdef OUTLINE
    world.xyz += vNormal * _Outline;
#endif
    vWorld = world.xyz;
    vColor = aColor;
    vUv = aUv * _MainTexTilingOffset.xy + _MainTexTilingOffset.zw;
    vShadow = uShadowMatrix * world;
    gl_Position = uViewProj * world;
}
)glsl"
