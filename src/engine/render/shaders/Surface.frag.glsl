R"glsl(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vAlbedo;
in vec2 vUv;
in vec4 vShadow;
in vec3 vAmbient;
in vec3 vRim;
in float vSun;
#ifdef ZONE
in vec2 vZone;
#endif
#ifdef LIGHTMAP
in vec2 vLightmapUv;
uniform sampler2D uLightmap;
#endif
uniform vec3 uEmission;
uniform float uBlink;

uniform float _AlphaMultiply;
uniform vec4 _RimColor;
uniform float _RimPower;
uniform float _AllPower;
uniform vec4 _GlowColor;
uniform vec4 _OutlineColor;
uniform float _DissolveAmount;
#ifdef REFLECTIVE
uniform float _Reflectivity;
uniform samplerCube uReflection;
#endif
uniform vec4 _DissolveEdgeColor;
#ifdef TEXTURED
uniform sampler2D _MainTex;
#endif

uniform vec3 uCameraPos;
// 1 for a camera that draws into a texture of its own: its opaque surfaces cover what the texture shows over.
uniform float uOpaqueAlpha;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uFogColor;
uniform vec4 uFog;
#ifdef POINT_LIGHTS
uniform vec4 uPointPos[POINT_LIGHTS];
uniform vec4 uPointColor[POINT_LIGHTS];
#endif
#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
#endif

layout(location = 0) out vec4 outColor;

// Per pixel: a street's ground may be a few long triangles whose corners are all lost in the fog.
float FogFactor(float distance) {
    if (uFog.w < 0.5) return 1.0;
    if (uFog.w < 1.5) return clamp((uFog.y - distance) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    return exp(-uFog.z * distance);
}

float SunShadow() {
#ifdef SHADOWS
    vec3 p = vShadow.xyz / vShadow.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    return texture(uShadowMap, vec3(p.xy, p.z - 0.0015));
#else
    return 1.0;
#endif
}

#ifdef POINT_LIGHTS
// As many lights as the variant was built for: a software rasteriser runs both sides of a branch, so a light
// left out by a uniform count would cost as much as one drawn.
vec3 PointLights(vec3 n) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 toLight = uPointPos[i].xyz - vWorld;
        float distance = length(toLight);
        float near = distance / uPointPos[i].w;
        float fade = clamp(1.0 - near * near, 0.0, 1.0);
        float facing = max(dot(n, toLight / max(distance, 0.0001)), 0.0) * 0.8 + 0.2;
        sum += uPointColor[i].rgb * (fade * fade * facing);
    }
    return sum;
}
#endif

#ifdef DISSOLVE
float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float Noise(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y),
               f.z);
}
#endif

void main() {
    vec4 albedo = vAlbedo;
#ifdef TEXTURED
    albedo *= texture(_MainTex, vUv);
#endif
    float dissolveEdge = 0.0;
#ifdef DISSOLVE
    float dissolve = Noise(vWorld * 3.5) * 0.8 + Noise(vWorld * 9.0) * 0.2;
    if (dissolve < _DissolveAmount) discard;
    dissolveEdge = (1.0 - smoothstep(0.0, 0.08, dissolve - _DissolveAmount)) * step(0.001, _DissolveAmount);
#endif

#if defined(UNLIT) || defined(OUTLINE)
    vec3 color = albedo.rgb;
#ifdef OUTLINE
    color = _OutlineColor.rgb;
    albedo.a = _OutlineColor.a;
#endif
#else
    vec3 n = gl_FrontFacing ? vNormal : -vNormal;
    float sun = vSun * SunShadow();
#ifdef LIGHTMAP
    // The map lies on the ground; it fades out up the walls.
    float onGround = clamp(1.0 - vWorld.y * 0.6, 0.0, 1.0);
    vec3 light = vAmbient * mix(vec3(1.0), texture(uLightmap, vLightmapUv).rgb, onGround) + uSunColor * sun;
#else
    vec3 light = vAmbient + uSunColor * sun;
#endif
#ifdef POINT_LIGHTS
    light += PointLights(normalize(n));
#endif
    vec3 color = albedo.rgb * light + vRim * (0.4 + 0.6 * sun);
#ifdef REFLECTIVE
    // Glass mirrors the place the more, the flatter it is seen.
    vec3 toSurface = normalize(vWorld - uCameraPos);
    vec3 nn = normalize(n);
    float grazing = 1.0 - clamp(-dot(toSurface, nn), 0.0, 1.0);
    float mirror = _Reflectivity * (0.3 + 0.7 * grazing * grazing);
    color = mix(color, texture(uReflection, reflect(toSurface, nn)).rgb, clamp(mirror, 0.0, 1.0));
#endif
#endif
#ifdef ZONE
    // A zone blinks as a marker: the foot of its walls flares in its own colour and the floor brightens a little.
    // A wall close before the eye covers the whole view, so the flare keeps to the distance: the view through the
    // zone stays readable.
    float zoneFar = smoothstep(4.0, 12.0, length(uCameraPos - vWorld));
    color *= 1.0 + uBlink * zoneFar * (4.0 * pow(vZone.x, 4.0) + 0.3 * vZone.y);
#else
    color = mix(color, vec3(1.0), uBlink);
#endif
    color += uEmission + _DissolveEdgeColor.rgb * dissolveEdge * 2.0;
    float alpha = albedo.a;

#if defined(RIM_ALPHA) || defined(BUBBLE)
    vec3 v = normalize(uCameraPos - vWorld);
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float facing = clamp(dot(normal, v), 0.0, 1.0);
#endif
#ifdef RIM_ALPHA
    float edge = pow(1.0 - facing, max(_RimPower, 0.01));
    color = albedo.rgb + _RimColor.rgb * edge;
    alpha = clamp(edge * _AllPower, 0.0, 1.0) * albedo.a;
#endif
#ifdef BUBBLE
    float fresnel = pow(1.0 - facing, 2.5);
    vec3 halfway = normalize(v - uSunDir);
    float sparkle = pow(max(dot(normal, halfway), 0.0), 60.0);
    color = albedo.rgb * 0.3 + _GlowColor.rgb * fresnel * 1.5 + vec3(sparkle);
    alpha = clamp(albedo.a * 0.25 + fresnel + sparkle, 0.0, 1.0);
#endif
    alpha = clamp(alpha * _AlphaMultiply, 0.0, 1.0);
    float fog = FogFactor(length(uCameraPos - vWorld));

#ifdef ADDITIVE
    color *= alpha * fog;
#else
    color = mix(uFogColor, color, fog);
#endif
#if defined(ALPHA_BLEND) || defined(ADDITIVE)
    outColor = vec4(color, alpha);
#else
    // Opaque surfaces keep their glow in alpha for the glow pass; a texture's camera has none and keeps coverage.
    float glow = max(max(uEmission.r, uEmission.g), uEmission.b) + dissolveEdge;
    outColor = vec4(color, max(clamp(glow * fog, 0.0, 1.0), uOpaqueAlpha));
#endif
}
)glsl"
