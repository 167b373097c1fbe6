R"glsl(
#ifdef VERTEX
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
#else
#ifdef LENS_WARP_GLOW
#define LENS_WARP
#define GLOW
#endif
in vec2 vUv;
uniform sampler2D uSource;
#ifdef GLOW
uniform sampler2D uGlow;
uniform vec3 uGlowTint;
#endif
uniform vec2 uTexel;
uniform float uIntensity;
uniform float uWarp;
uniform float uZoom;
layout(location = 0) out vec4 outColor;
void main() {
#if defined(BRIGHT)
    // Four taps of the full picture, weighted by the glow its surfaces left in alpha.
    vec4 a = texture(uSource, vUv + uTexel * vec2(-1.0, -1.0));
    vec4 b = texture(uSource, vUv + uTexel * vec2(1.0, -1.0));
    vec4 c = texture(uSource, vUv + uTexel * vec2(-1.0, 1.0));
    vec4 d = texture(uSource, vUv + uTexel * vec2(1.0, 1.0));
    outColor = vec4((a.rgb * a.a + b.rgb * b.a + c.rgb * c.a + d.rgb * d.a) * 0.25, 1.0);
#elif defined(BLUR)
    vec3 sum = texture(uSource, vUv).rgb * 0.2270270;
    sum += (texture(uSource, vUv + uTexel * 1.3846154).rgb + texture(uSource, vUv - uTexel * 1.3846154).rgb) * 0.3162162;
    sum += (texture(uSource, vUv + uTexel * 3.2307692).rgb + texture(uSource, vUv - uTexel * 3.2307692).rgb) * 0.0702703;
    outColor = vec4(sum, 1.0);
#else
#ifdef LENS_WARP
    // Each pixel reads from further out the further it is from the centre, so the middle swells.
    vec2 p = vUv * 2.0 - 1.0;
    vec2 from = p * uZoom * (1.0 + uWarp * dot(p, p));
    vec2 at = from * 0.5 + 0.5;
#else
    vec2 at = vUv;
#endif
    vec3 color = texture(uSource, at).rgb * uIntensity;
#ifdef GLOW
    color = min(color + texture(uGlow, at).rgb * uGlowTint, 1.0);
#endif
    outColor = vec4(color, 1.0);
#endif
}
#endif
)glsl"
