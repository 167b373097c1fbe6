R"glsl(
#ifdef VERTEX
out vec2 vClip;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vClip = corner * 2.0 - 1.0;
    gl_Position = vec4(vClip, 1.0, 1.0);
}
#else
in vec2 vClip;
uniform mat4 uInverseViewProj;
uniform vec3 uCameraPos;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uSunSize;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyBottom;
uniform vec3 uFogColor;
uniform float uFogOn;
layout(location = 0) out vec4 outColor;
void main() {
    vec4 far = uInverseViewProj * vec4(vClip, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPos);
    float up = direction.y;
    vec3 color = up > 0.0 ? mix(uSkyHorizon, uSkyTop, pow(up, 0.6)) : mix(uSkyHorizon, uSkyBottom, pow(-up, 0.4));
    // The sky meets the fog at the horizon, so the far end of a street fades into it.
    color = mix(color, uFogColor, uFogOn * exp(-abs(up) * 9.0));
    float toSun = dot(direction, -uSunDir);
    float disc = smoothstep(cos(uSunSize), cos(uSunSize * 0.8), toSun);
    float halo = pow(max(toSun, 0.0), 24.0) * 0.45 + pow(max(toSun, 0.0), 300.0) * 0.6;
    color += uSunColor * (disc * 1.5 + halo);
    outColor = vec4(color, clamp(disc, 0.0, 1.0));
}
#endif
)glsl"
