/*
 * Assembles the GLSL programs for solid parts and for effects, and uploads what a view gives them.
 * Each constructor builds its program and keeps the uniform locations; SetView then has to run for
 * a view before anything is drawn with it, and the values stay in the program until the next
 * SetView. Use only makes the program current, plus the additive switch for effects.
 */
#include "app/render/WorldPrograms.hpp"

#include "app/render/ShapeMesh.hpp"
#include "app/render/WorldShaders.hpp"

#include "app/render/GlApi.hpp"

#include <algorithm>

namespace {
// The define has to come before PartPlacement, whose uniform block it sizes, so shader and mesh
// agree on the parts in a draw.
std::string LitVertex(LitProgram::Kind kind) {
    return "#define PARTS_PER_DRAW " + std::to_string(ShapeMesh::PartsPerDraw) + "\n" +
           PartPlacement + SceneLight +
           (kind == LitProgram::Kind::Flat ? FlatLitVertexShader : SmoothLitVertexShader);
}

std::string LitFragment(LitProgram::Kind kind, int lights) {
    return "#define LIGHTS " + std::to_string(lights) + "\n" + SceneLight + PointLights +
           (kind == LitProgram::Kind::Flat ? FlatLitFragmentShader : SmoothLitFragmentShader);
}

void SetColor(int location, Color c) {
    glUniform3f(location, c.r, c.g, c.b);
}

// Fog as the shaders take it: where it starts, and the reciprocal of how deep it grows.
void SetFog(int location, const LightingRecord& l) {
    // Start 20 and end 70 give 0.02, so at distance 45 the shader gets (45 - 20) * 0.02 = 0.5. The
    // floor avoids a division by zero when end is not beyond start.
    glUniform2f(location, l.fogStart, 1.0f / std::max(l.fogEnd - l.fogStart, 1e-3f));
}
} // namespace

// lights is declared before program, so it is already set when LitFragment reads it here.
LitProgram::LitProgram(Kind kind, int lights_)
    : lights(lights_), program(LitVertex(kind), LitFragment(kind, lights)),
      viewProjection(program.Location("uViewProjection")), eye(program.Location("uEye")),
      towardsSun(program.Location("uTowardsSun")), sunColor(program.Location("uSunColor")),
      sky(program.Location("uSky")), ground(program.Location("uGround")),
      specular(program.Location("uSpecular")), fogColor(program.Location("uFogColor")),
      fog(program.Location("uFog")), lightPosition(program.Location("uLightPosition")),
      lightColor(program.Location("uLightColor")),
      lightInverseRange(program.Location("uLightInverseRange")) {
    program.BindBlock("Parts", ShapeMesh::PartsBinding);
}

void LitProgram::SetView(const Matrix4& viewProjection_, Vector3 eye_, const WorldDrawList& list) {
    const LightingRecord& l = list.lighting;
    program.Use();
    glUniformMatrix4fv(viewProjection, 1, GL_FALSE, viewProjection_.data());
    glUniform3f(eye, eye_.x, eye_.y, eye_.z);
    glUniform3f(towardsSun, l.towardsSun.x, l.towardsSun.y, l.towardsSun.z);
    SetColor(sunColor, l.sun);
    SetColor(sky, l.sky);
    SetColor(ground, l.ground);
    glUniform1f(specular, l.specular);
    SetColor(fogColor, l.fog);
    SetFog(fog, l);
    if (lights == 0) return;
    // Slots beyond count stay zero. The shader still runs over all of them, and a black light adds
    // nothing.
    float positions[WorldDrawList::MaxLights * 3] = {}, colors[WorldDrawList::MaxLights * 3] = {};
    float inverseRanges[WorldDrawList::MaxLights] = {};
    const int count = std::min(static_cast<int>(list.lights.size()), lights);
    for (int i = 0; i < count; ++i) {
        const LightRecord& light = list.lights[static_cast<std::size_t>(i)];
        const float p[3] = {light.position.x, light.position.y, light.position.z};
        const float c[3] = {light.color.r * light.intensity, light.color.g * light.intensity,
                            light.color.b * light.intensity};
        std::copy(p, p + 3, positions + i * 3);
        std::copy(c, c + 3, colors + i * 3);
        // The shader's reach is 1 - distance / range, squared: range 8 at distance 4 gives 0.25.
        // The range must not be zero.
        inverseRanges[i] = 1.0f / light.range;
    }
    // Uploads all slots, not just count, so lights of an earlier view do not linger.
    glUniform3fv(lightPosition, lights, positions);
    glUniform3fv(lightColor, lights, colors);
    glUniform1fv(lightInverseRange, lights, inverseRanges);
}

EffectProgram::EffectProgram()
    : program(EffectVertexShader, EffectFragmentShader),
      viewProjection(program.Location("uViewProjection")), eye(program.Location("uEye")),
      fogColor(program.Location("uFogColor")), fog(program.Location("uFog")),
      additive(program.Location("uAdditive")) {}

void EffectProgram::SetView(const Matrix4& viewProjection_, Vector3 eye_,
                            const LightingRecord& lighting) {
    program.Use();
    glUniformMatrix4fv(viewProjection, 1, GL_FALSE, viewProjection_.data());
    glUniform3f(eye, eye_.x, eye_.y, eye_.z);
    SetColor(fogColor, lighting.fog);
    SetFog(fog, lighting);
}

void EffectProgram::Use(bool additive_) const {
    program.Use();
    glUniform1f(additive, additive_ ? 1.0f : 0.0f);
}
