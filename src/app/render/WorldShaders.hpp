#pragma once
// GLSL of the world pass, in the subset OpenGL 3.3 and OpenGL ES 3.0 share.

// Solid parts, one instance each: per-pixel sun, sky and ground ambient, point lights (for the
// parts one reaches), a little specular and distance fog. Texture coordinates count metres along
// the part's own edges, so a texture keeps its scale on any size of part and stays put on a moving
// one.
inline const char* const LitVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aAxisX;
layout(location = 3) in vec3 aAxisY;
layout(location = 4) in vec3 aAxisZ;
layout(location = 5) in vec3 aCenter;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec3 aSurface; // repeats per metre, unlit, reached by a point light
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
flat out float vUnlit;
flat out float vLightsReach;
void main() {
    vec3 world = aAxisX * aPosition.x + aAxisY * aPosition.y + aAxisZ * aPosition.z + aCenter;
    // The cofactor matrix turns normals right under any scale, even a flat part's.
    mat3 cofactor = mat3(cross(aAxisY, aAxisZ), cross(aAxisZ, aAxisX), cross(aAxisX, aAxisY));
    vNormal = cofactor * aNormal;
    vec3 metres = aPosition * vec3(length(aAxisX), length(aAxisY), length(aAxisZ));
    vec3 facing = abs(aNormal);
    vec2 uv = facing.x >= max(facing.y, facing.z) ? vec2(metres.z, -metres.y)
            : facing.y >= facing.z ? metres.xz : vec2(metres.x, -metres.y);
    vUv = uv * aSurface.x;
    vWorld = world;
    vColor = aColor;
    vUnlit = aSurface.y;
    vLightsReach = aSurface.z;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline const char* const LitFragmentShader = R"(
const int MaxLights = 4;
uniform sampler2D uTexture;
uniform vec3 uEye;
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uSpecular;
uniform vec3 uFogColor;
uniform vec2 uFog; // start, end
uniform int uLightCount;
uniform vec3 uLightPosition[MaxLights];
uniform vec3 uLightColor[MaxLights];
uniform float uLightRange[MaxLights];
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
flat in float vUnlit;
flat in float vLightsReach;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    if (vUnlit > 0.5) {
        fragColor = base;
        return;
    }
    float normalLength = length(vNormal);
    vec3 n = normalLength > 1e-8 ? vNormal / normalLength : vec3(0.0, 1.0, 0.0);
    vec3 toEye = uEye - vWorld;
    float distance = length(toEye);
    vec3 v = toEye / max(distance, 1e-4);
    float sun = max(dot(n, uTowardsSun), 0.0);
    vec3 light = mix(uGround, uSky, n.y * 0.5 + 0.5) + uSunColor * sun;
    // Most parts lie beyond every light's range, where the lights add nothing.
    int lights = vLightsReach > 0.5 ? uLightCount : 0;
    for (int i = 0; i < lights; ++i) {
        vec3 d = uLightPosition[i] - vWorld;
        float reach = max(1.0 - length(d) / uLightRange[i], 0.0);
        light += uLightColor[i] * (reach * reach * max(dot(n, normalize(d)), 0.0));
    }
    float shine = sun > 0.0 ? pow(max(dot(n, normalize(uTowardsSun + v)), 0.0), 32.0) : 0.0;
    vec3 rgb = base.rgb * light + uSunColor * (uSpecular * shine);
    float fog = clamp((distance - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
    fragColor = vec4(mix(rgb, uFogColor, fog), base.a);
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
uniform vec2 uFog;
uniform float uAdditive;
in vec2 vUv;
in vec4 vColor;
in float vDistance;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    float fog = clamp((vDistance - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
    if (uAdditive > 0.5) c.rgb *= 1.0 - fog;
    else c.rgb = mix(c.rgb, uFogColor, fog);
    fragColor = c;
}
)";
