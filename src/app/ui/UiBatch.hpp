#pragma once
// The UI's triangles, drawn in as few calls as the pictures allow: texts and plain fills share
// the glyph atlas, so runs of them go out together; a call ends only where the picture or the
// clip changes. Positions are window pixels, origin top left.
#include "app/render/ShaderProgram.hpp"
#include "app/render/TriangleBatch.hpp"
#include "engine/core/Math.hpp"

#include <optional>

class UiBatch {
  public:
    UiBatch();
    // Over a width x height framebuffer.
    void Begin(int width, int height);
    // In UI pixels (origin bottom left); none draws everywhere. False when nothing of it is
    // left (scrolled out of its viewport).
    bool SetClip(const std::optional<Rect>& clip);
    void Use(unsigned texture);
    void Add(const TriangleBatch::Vertex& a, const TriangleBatch::Vertex& b,
             const TriangleBatch::Vertex& c) {
        batch.Add(a, b, c);
    }
    void End();
    int drawCalls() const { return calls; }

  private:
    void Flush();

    ShaderProgram program;
    TriangleBatch batch;
    unsigned texture = 0;
    std::optional<Rect> clip;
    int calls = 0;
};
