#pragma once
// The UI's triangles, drawn in as few calls as the pictures allow: texts and plain fills share
// the glyph atlas, so runs of them go out together; a call ends only where the picture or the
// clip changes. A frame is gathered first (Begin ... End) and drawn with Draw, so one that
// comes out as the last one can be left undrawn. Positions are window pixels, origin top left.
#include "app/render/ShaderProgram.hpp"
#include "app/render/TriangleBatch.hpp"
#include "engine/core/Math.hpp"

#include <cstdint>
#include <optional>
#include <vector>

class FrameSignature;

class UiBatch {
  public:
    UiBatch();
    // Starts gathering a frame for a width x height framebuffer.
    void Begin(int width, int height);
    // In UI pixels (origin bottom left); none draws everywhere. False when nothing of it is
    // left (scrolled out of its viewport).
    bool SetClip(const std::optional<Rect>& clip);
    // What the triangles added next read: `texture`'s texels; or only their corners' colours
    // (plain ones, `pixels` in all, whose texture coordinates point at a white texel of
    // `texture`, so they can share a call with ones that read it). A call of plain triangles
    // only is drawn without reading a texel, which is most of what a software rasteriser
    // spends on a pixel; plain triangles large enough to pay for a call get one.
    void Use(unsigned texture);
    void UsePlain(unsigned texture, float pixels);
    void AddQuad(const TriangleBatch::Vertex (&corners)[4]) {
        batch.AddQuad(corners[0], corners[1], corners[2], corners[3]);
    }
    void AddMesh(std::span<const TriangleBatch::Vertex> corners, std::span<const int> triangles) {
        batch.AddMesh(corners, triangles);
    }
    void End();
    // Everything End gathered.
    void Sign(FrameSignature& signature) const;
    // Draws what was gathered over the bound framebuffer.
    void Draw();
    // Draws a few pixels with each texture, clipped and not, into the bottom left corner of the
    // bound framebuffer (which the frame clears afterwards), so the driver builds the program's
    // variants for them there. What was gathered stays as it is.
    void WarmUp(const std::vector<unsigned>& textures);
    int drawCalls() const { return static_cast<int>(runs.size()); }

  private:
    struct Scissor {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // Triangles drawn in one call.
    struct Run {
        unsigned texture;
        std::optional<Scissor> scissor;
        int first, count;
        bool plain;
    };
    struct Program {
        ShaderProgram program;
        int screenAt;
        explicit Program(const char* fragmentShader);
        void Use(int width, int height) const;
    };
    void UseTexture(unsigned texture);
    void CloseRun();
    // The viewport and blending every draw of the batch uses; each call picks its program.
    void UseState();

    Program textured, plain;
    // The driver builds a program's variant at its first draw: the first frame, which the
    // player waits for, draws its plain triangles with the textured program too (the same
    // pixels, their texels being white), and the plain program waits for the next one.
    bool drawnOnce = false;
    TriangleBatch batch;
    int width = 0, height = 0;
    unsigned texture = 0;
    std::optional<Rect> clip;
    std::optional<Scissor> scissor;
    int runStart = 0;
    bool runPlain = true;
    float runPlainPixels = 0;
    std::vector<Run> runs;
};
