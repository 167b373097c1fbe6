R"glsl(
// What is the same across a flat low-poly face (ambient, sun angle, rim) is worked out here, once per corner; the software rasteriser pays for every line of the fragment shader per pixel. What is the same for
// the whole draw (emission, blinking) comes worked out from the renderer.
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
uniform vec3 uCameraPos;
uniform vec3 uSunDir;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec4 uRim;
// A highlight of the sun's colour: strength and power; a strength of 0 leaves it out.
uniform vec2 uSheen;
uniform vec3 uSunColor;

uniform vec4 _Color;
uniform vec4 _TintColor;
uniform vec4 _MainTexTilingOffset;
#ifdef SKINNED
uniform highp sampler2D uBoneTexture;
uniform int uBoneRow;

mat4 Bone(uint joint) {
    int x = int(joint) * 4;
    return mat4(texelFetch(uBoneTexture, ivec2(x, uBoneRow), 0), texelFetch(uBoneTexture, ivec2(x + 1, uBoneRow), 0),
                texelFetch(uBoneTexture, ivec2(x + 2, uBoneRow), 0), texelFetch(uBoneTexture, ivec2(x + 3, uBoneRow), 0));
}
#endif
#ifdef OUTLINE
uniform float _Outline;
#endif

out vec3 vWorld;
out vec3 vNormal;
out vec4 vAlbedo;
out vec2 vUv;
out vec4 vShadow;
out vec3 vAmbient;
out vec3 vRim;
out float vSun;
#ifdef ZONE
out vec2 vZone;
#endif
#ifdef LIGHTMAP
uniform vec4 uLightmapScaleOffset;
out vec2 vLightmapUv;
#endif

#ifdef PROBES
// The probes' harmonics, scaled for shading: their polynomial in the normal is the diffuse light.
uniform vec3 uProbe[9];

vec3 Ambient(vec3 n) {
    vec3 light = uProbe[0] + uProbe[1] * n.y + uProbe[2] * n.z + uProbe[3] * n.x + uProbe[4] * (n.x * n.y) +
                 uProbe[5] * (n.y * n.z) + uProbe[6] * (3.0 * n.z * n.z - 1.0) + uProbe[7] * (n.x * n.z) +
                 uProbe[8] * (n.x * n.x - n.y * n.y);
    return max(light, vec3(0.0));
}
#else
vec3 Ambient(vec3 n) {
    float up = n.y;
    return up > 0.0 ? mix(uAmbientEquator, uAmbientSky, up) : mix(uAmbientEquator, uAmbientGround, -up);
}
#endif

void main() {
    vec4 position = vec4(aPosition, 1.0);
    vec3 normal = aNormal;
#ifdef SKINNED
    // Most low-poly vertices follow one bone; neighbours share their weights, so whole batches of vertices
    // skip the other three.
    mat4 skin = Bone(aJoints.x) * aWeights.x;
    if (aWeights.y > 0.0) {
        skin += Bone(aJoints.y) * aWeights.y;
        if (aWeights.z > 0.0) skin += Bone(aJoints.z) * aWeights.z + Bone(aJoints.w) * aWeights.w;
    }
    position = skin * position;
    normal = mat3(skin) * normal;
#endif
    vec4 world = uModel * position;
#ifdef SHADOW_CASTER
    gl_Position = uViewProj * world;
#else
    vec3 n = normalize(uNormalMatrix * normal);
#ifdef OUTLINE
    world.xyz += n * _Outline;
#endif
    vec3 toEye = uCameraPos - world.xyz;
    float eyeDistance = length(toEye);
    float facing = clamp(dot(n, toEye / max(eyeDistance, 0.0001)), 0.0, 1.0);
    vWorld = world.xyz;
    vNormal = n;
#ifdef ZONE
    // A zone's vertex colours place the vertex, not tint it: green is the height, blue marks the floor. The walls
    // fade out upwards and the floor glows faintly.
    vAlbedo = _Color * _TintColor * vec4(vec3(mix(1.0 - aColor.g, 0.25, aColor.b)), 1.0);
    // How near the foot of a wall, and whether on the floor: the blink lights the walls' foot.
    vZone = vec2((1.0 - aColor.g) * (1.0 - aColor.b), aColor.b);
#else
    vAlbedo = _Color * _TintColor * aColor;
#endif
    vUv = aUv * _MainTexTilingOffset.xy + _MainTexTilingOffset.zw;
    vShadow = uShadowMatrix * world;
    vAmbient = Ambient(n);
#ifdef LIGHTMAP
    vLightmapUv = world.xz * uLightmapScaleOffset.xy + uLightmapScaleOffset.zw;
#endif
    vSun = max(dot(n, -uSunDir), 0.0);
    // Rim light on sides only: on the ground and on roofs it would only brighten the distance.
#ifdef LOW_DETAIL
    vRim = vec3(0.0);
#else
    vRim = uRim.rgb * (pow(1.0 - facing, 3.0) * uRim.w * (1.0 - abs(n.y)));
    if (uSheen.x > 0.0) {
        vec3 halfway = normalize(toEye / max(eyeDistance, 0.0001) - uSunDir);
        vRim += uSunColor * (uSheen.x * pow(max(dot(n, halfway), 0.0), uSheen.y));
    }
#endif
    gl_Position = uViewProj * world;
#endif
}
)glsl"
