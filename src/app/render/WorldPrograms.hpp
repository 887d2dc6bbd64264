#pragma once
// The world pass's programs, each knowing where its uniforms are (looked up once, when it is
// linked). What a view shares (its matrix, eye and light) is set once per view and kept by
// each program across its uses.
#include "app/render/Matrix4.hpp"
#include "app/render/ShaderProgram.hpp"
#include "app/render/WorldDrawList.hpp"

// Solid parts. Flat: the sun and ambient per vertex, exact on flat faces; what boxes use.
// Smooth: everything per pixel, for curved parts. Either adds the first `lights` point lights
// of the view (up to WorldDrawList::MaxLights), or none, for the parts none reaches.
class LitProgram {
  public:
    enum class Kind { Flat, Smooth };
    LitProgram(Kind kind, int lights);
    // Uses the program.
    void SetView(const Matrix4& viewProjection, Vector3 eye, const WorldDrawList& list);
    void Use() const { program.Use(); }

  private:
    int lights;
    ShaderProgram program;
    int viewProjection, eye, towardsSun, sunColor, sky, ground, specular, fogColor, fog,
        lightPosition, lightColor, lightInverseRange;
};

// Billboards, decals, tracers and shadows.
class EffectProgram {
  public:
    EffectProgram();
    // Uses the program.
    void SetView(const Matrix4& viewProjection, Vector3 eye, const LightingRecord& lighting);
    // Uses the program, adding light or laid over.
    void Use(bool additive) const;

  private:
    int lights;
    ShaderProgram program;
    int viewProjection, eye, fogColor, fog, additive;
};
