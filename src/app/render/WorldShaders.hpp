#pragma once
// GLSL of the world pass, in the subset OpenGL 3.3 and OpenGL ES 3.0 share.
#include <string>

// Solid parts, many to a draw: each vertex names its part, whose placement, colour and surface
// come from the uniform block (five vec4s a part, as ShapeMesh::Instance lays them out). Texture
// coordinates count metres along the part's own edges, so a texture keeps its scale on any size
// of part and stays put on a moving one. PARTS_PER_DRAW is defined before this.
inline const char* const PartPlacement = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aSlot; // which of the draw's parts the vertex belongs to
layout(std140) uniform Parts {
    vec4 uParts[PARTS_PER_DRAW * 5];
};
uniform mat4 uViewProjection;
struct Part {
    vec3 axisX, axisY, axisZ, center;
    vec4 color;
    vec2 surface; // repeats per metre, unlit
};
Part ThisPart() {
    int at = int(aSlot) * 5;
    vec4 a = uParts[at], b = uParts[at + 1], c = uParts[at + 2];
    return Part(a.xyz, vec3(a.w, b.xy), vec3(b.zw, c.x), c.yzw, uParts[at + 3], uParts[at + 4].xy);
}
vec3 PartWorld(Part part) {
    return part.axisX * aPosition.x + part.axisY * aPosition.y + part.axisZ * aPosition.z +
           part.center;
}
vec3 PartNormal(Part part) {
    // The cofactor matrix turns normals right under any scale, even a flat part's.
    mat3 cofactor = mat3(cross(part.axisY, part.axisZ), cross(part.axisZ, part.axisX),
                         cross(part.axisX, part.axisY));
    return cofactor * aNormal;
}
vec2 PartUv(Part part) {
    vec3 metres = aPosition * vec3(length(part.axisX), length(part.axisY), length(part.axisZ));
    vec3 facing = abs(aNormal);
    vec2 uv = facing.x >= max(facing.y, facing.z) ? vec2(metres.z, -metres.y)
            : facing.y >= facing.z ? metres.xz : vec2(metres.x, -metres.y);
    return uv * part.surface.x;
}
)";

// The scene's light as a function of the surface: the sun and the sky and ground ambient
// depend on the normal alone, the highlight and the fog on the eye too.
inline const char* const SceneLight = R"(
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uSpecular;
uniform vec3 uFogColor;
uniform vec2 uFog; // start, 1 / (end - start)
vec3 UnitOr(vec3 n, vec3 otherwise) {
    float l = length(n);
    return l > 1e-8 ? n / l : otherwise;
}
vec3 SunAndSky(vec3 n) {
    return mix(uGround, uSky, n.y * 0.5 + 0.5) + uSunColor * max(dot(n, uTowardsSun), 0.0);
}
// The sun's highlight for unit normal n seen along unit v, to the 32nd power by squaring.
float Shine(vec3 n, vec3 v) {
    float s = max(dot(n, normalize(uTowardsSun + v)), 0.0);
    s *= s;
    s *= s;
    s *= s;
    s *= s;
    return s * s;
}
float FogAt(float distance) {
    return clamp((distance - uFog.x) * uFog.y, 0.0, 1.0);
}
)";

// The point lights nearest the eye, for the fragment shaders. LIGHTS, defined before this, is
// how many the program adds (none for parts no light reaches): unrolled, since a loop costs a
// software driver an iteration's work even when it runs none.
inline const char* const PointLights = R"(
const int MaxLights = 4;
uniform vec3 uLightPosition[MaxLights];
uniform vec3 uLightColor[MaxLights];
uniform float uLightInverseRange[MaxLights];
// The lights on unit normal n at `world`, each fading out towards its range.
vec3 PointLightsAt(vec3 world, vec3 n) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 d = uLightPosition[i] - world;
        float square = dot(d, d);
        float inverse = inversesqrt(max(square, 1e-8));
        float reach = max(1.0 - square * inverse * uLightInverseRange[i], 0.0);
        light += uLightColor[i] * (reach * reach * max(dot(n, d) * inverse, 0.0));
    }
    return light;
}
)";

// Flat faces (boxes): all that depends on the normal alone is the same over a face, so the sun
// and the sky and ground ambient are worked out per vertex and handed on flat. What is left per
// pixel is the texture, the highlight, the fog and the point lights.
inline const char* const FlatLitVertexShader = R"(
uniform vec3 uEye;
out vec3 vToEye;
out vec2 vUv;
// The way to the eye along the normal and (twice) towards the sun: on a flat face both change
// evenly over it, so they come through interpolation exact.
out vec2 vAlong;
flat out vec4 vColor; // the part's colour in the sun and the sky and ground ambient
flat out vec3 vHighlight; // the sun's highlight at its brightest, none facing away from the sun
flat out float vFacing;   // how squarely the face meets the sun
flat out vec2 vFog;       // the fog's growth with distance and where it starts: none when unlit
flat out vec3 vNormal;
flat out vec3 vLampLit; // what the point lights light: the part's own colour, none when unlit
void main() {
    Part part = ThisPart();
    vec3 world = PartWorld(part);
    vec3 n = UnitOr(PartNormal(part), vec3(0.0, 1.0, 0.0));
    bool unlit = part.surface.y > 0.5;
    vColor = vec4(part.color.rgb * (unlit ? vec3(1.0) : SunAndSky(n)), part.color.a);
    vFacing = dot(n, uTowardsSun);
    vHighlight = unlit || vFacing <= 0.0 ? vec3(0.0) : uSunColor * uSpecular;
    vFog = unlit ? vec2(0.0) : vec2(uFog.y, -uFog.x * uFog.y);
    vNormal = n;
    vLampLit = unlit ? vec3(0.0) : part.color.rgb;
    vToEye = uEye - world;
    vAlong = vec2(dot(n, vToEye), 2.0 * dot(uTowardsSun, vToEye));
    vUv = PartUv(part);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline const char* const FlatLitFragmentShader = R"(
uniform sampler2D uTexture;
uniform vec3 uEye;
in vec3 vToEye;
in vec2 vUv;
in vec2 vAlong;
flat in vec4 vColor;
flat in vec3 vHighlight;
flat in float vFacing;
flat in vec2 vFog;
flat in vec3 vNormal;
flat in vec3 vLampLit;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    vec4 base = vColor * texel;
    float square = dot(vToEye, vToEye);
    float inverse = inversesqrt(max(square, 1e-8));
    // The normal along the half way between the sun and the eye, both unit: (n.l + n.v) / |l + v|.
    float s = max((vFacing + vAlong.x * inverse) * inversesqrt(max(2.0 + vAlong.y * inverse, 1e-8)),
                  0.0);
    s *= s;
    s *= s;
    s *= s;
    s *= s;
    vec3 rgb = base.rgb + vHighlight * (s * s) +
               texel.rgb * vLampLit * PointLightsAt(uEye - vToEye, vNormal);
    float fog = clamp(square * inverse * vFog.x + vFog.y, 0.0, 1.0);
    fragColor = vec4(mix(rgb, uFogColor, fog), base.a);
}
)";

// Curved parts: everything per pixel.
inline const char* const SmoothLitVertexShader = R"(
uniform vec3 uEye;
out vec3 vToEye;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
flat out float vUnlit;
void main() {
    Part part = ThisPart();
    vec3 world = PartWorld(part);
    vNormal = PartNormal(part);
    vToEye = uEye - world;
    vUv = PartUv(part);
    vColor = part.color;
    vUnlit = part.surface.y;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline const char* const SmoothLitFragmentShader = R"(
uniform sampler2D uTexture;
uniform vec3 uEye;
in vec3 vToEye;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
flat in float vUnlit;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    if (vUnlit > 0.5) {
        fragColor = base;
        return;
    }
    vec3 n = UnitOr(vNormal, vec3(0.0, 1.0, 0.0));
    vec3 world = uEye - vToEye;
    float distance = length(vToEye);
    vec3 v = vToEye / max(distance, 1e-4);
    vec3 light = SunAndSky(n) + PointLightsAt(world, n);
    float shine = dot(n, uTowardsSun) > 0.0 ? Shine(n, v) : 0.0;
    vec3 rgb = base.rgb * light + uSunColor * (uSpecular * shine);
    fragColor = vec4(mix(rgb, uFogColor, FogAt(distance)), base.a);
}
)";

// Billboards, decals, tracers and shadows: a picture times a colour, fading into the fog (an
// additive one fades out instead, adding nothing in thick fog).
inline const char* const EffectVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uEye;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
void main() {
    vUv = aUv;
    vColor = aColor;
    vDistance = length(aPosition - uEye);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline const char* const EffectFragmentShader = R"(
uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform vec2 uFog; // start, 1 / (end - start)
uniform float uAdditive;
in vec2 vUv;
in vec4 vColor;
in float vDistance;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    float fog = clamp((vDistance - uFog.x) * uFog.y, 0.0, 1.0);
    if (uAdditive > 0.5) c.rgb *= 1.0 - fog;
    else c.rgb = mix(c.rgb, uFogColor, fog);
    fragColor = c;
}
)";
