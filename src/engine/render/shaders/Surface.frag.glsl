R"glsl(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec4 vShadow;

uniform vec4 _Color;
uniform vec4 _TintColor;
uniform vec4 _EmissionColor;
uniform vec4 _MKGlowColor;
uniform float _Emmision;
uniform float _GlowPulsingTimeOffset;
uniform float _FlashingFrequency;
uniform float _Fading;
uniform float _AlphaMultiply;
uniform float _BlinkAmount;
uniform vec4 _RimColor;
uniform float _RimPower;
uniform float _AllPower;
uniform vec4 _GlowColor;
uniform vec4 _OutlineColor;
uniform float _DissolveAmount;
uniform vec4 _DissolveEdgeColor;
#ifdef TEXTURED
uniform sampler2D _MainTex;
#endif

uniform vec3 uCameraPos;
uniform float uTime;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec4 uRim;
uniform vec4 uFog;
uniform vec3 uFogColor;
uniform vec4 uPointPos[4];
uniform vec4 uPointColor[4];
uniform int uPointCount;
#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
#endif

layout(location = 0) out vec4 outColor;

float FogFactor(float distance) {
    if (uFog.w < 0.5) return 1.0;
    if (uFog.w < 1.5) return clamp((uFog.y - distance) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    return exp(-uFog.z * distance);
}

vec3 Ambient(vec3 n) {
    float up = n.y;
    return up > 0.0 ? mix(uAmbientEquator, uAmbientSky, up) : mix(uAmbientEquator, uAmbientGround, -up);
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

vec3 PointLights(vec3 n) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        if (i >= uPointCount) break;
        vec3 toLight = uPointPos[i].xyz - vWorld;
        float distance = length(toLight);
        float near = distance / uPointPos[i].w;
        float fade = clamp(1.0 - near * near, 0.0, 1.0);
        float facing = max(dot(n, toLight / max(distance, 0.0001)), 0.0) * 0.8 + 0.2;
        sum += uPointColor[i].rgb * (fade * fade * facing);
    }
    return sum;
}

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

vec4 Albedo() {
    vec4 albedo = _Color * _TintColor * vColor;
#ifdef TEXTURED
    albedo *= texture(_MainTex, vUv);
#endif
    return albedo;
}

vec3 Emission() {
    float pulse = 1.0;
    if (_FlashingFrequency > 0.0) pulse = mix(_Fading, 1.0, 0.5 + 0.5 * sin(uTime * 6.2831853 * _FlashingFrequency));
    vec3 glow = _MKGlowColor.rgb * _Emmision;
    if (_GlowPulsingTimeOffset > 0.0) glow *= 0.75 + 0.25 * sin((uTime + _GlowPulsingTimeOffset) * 3.14159);
    return (_EmissionColor.rgb + glow) * pulse;
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = uCameraPos - vWorld;
    float eyeDistance = length(toEye);
    vec3 v = toEye / max(eyeDistance, 0.0001);
    float facing = clamp(dot(n, v), 0.0, 1.0);
    vec4 albedo = Albedo();
    vec3 emission = Emission();
    float dissolveEdge = 0.0;
#ifdef DISSOLVE
    float dissolve = Noise(vWorld * 3.5) * 0.8 + Noise(vWorld * 9.0) * 0.2;
    if (dissolve < _DissolveAmount) discard;
    dissolveEdge = 1.0 - smoothstep(0.0, 0.08, dissolve - _DissolveAmount);
    dissolveEdge *= step(0.001, _DissolveAmount);
#endif

#if defined(UNLIT) || defined(OUTLINE)
    vec3 color = albedo.rgb;
#ifdef OUTLINE
    color = _OutlineColor.rgb;
    albedo.a = _OutlineColor.a;
#endif
#else
    float sun = max(dot(n, -uSunDir), 0.0) * SunShadow();
    vec3 light = Ambient(n) + uSunColor * sun + PointLights(n);
    // Rim light on sides only: on the ground and on roofs it would only brighten the distance.
    float rim = pow(1.0 - facing, 3.0) * uRim.w * (1.0 - abs(n.y));
    vec3 color = albedo.rgb * light + uRim.rgb * rim * (0.4 + 0.6 * sun);
#endif
    color = mix(color, vec3(1.0), clamp(_BlinkAmount, 0.0, 1.0) * (0.5 + 0.5 * sin(uTime * 20.0)));
    color += emission + _DissolveEdgeColor.rgb * dissolveEdge * 2.0;
    float alpha = albedo.a;

#ifdef RIM_ALPHA
    float edge = pow(1.0 - facing, max(_RimPower, 0.01));
    color = albedo.rgb + _RimColor.rgb * edge;
    alpha = clamp(edge * _AllPower, 0.0, 1.0) * albedo.a;
#endif
#ifdef BUBBLE
    float fresnel = pow(1.0 - facing, 2.5);
    vec3 halfway = normalize(v - uSunDir);
    float sparkle = pow(max(dot(n, halfway), 0.0), 60.0);
    color = albedo.rgb * 0.3 + _GlowColor.rgb * fresnel * 1.5 + vec3(sparkle);
    alpha = clamp(albedo.a * 0.25 + fresnel + sparkle, 0.0, 1.0);
#endif
    alpha = clamp(alpha * _AlphaMultiply, 0.0, 1.0);

    float fog = FogFactor(eyeDistance);
#ifdef ADDITIVE
    color *= alpha * fog;
#else
    color = mix(uFogColor, color, fog);
#endif
#if defined(ALPHA_BLEND) || defined(ADDITIVE)
    outColor = vec4(color, alpha);
#else
    // Opaque surfaces keep their glow in alpha for the glow pass.
    float glow = max(max(emission.r, emission.g), emission.b) + dissolveEdge;
    outColor = vec4(color, clamp(glow * fog, 0.0, 1.0));
#endif
}
)glsl"
