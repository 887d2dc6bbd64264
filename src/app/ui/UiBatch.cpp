#include "app/ui/UiBatch.hpp"

#include "app/render/GlApi.hpp"

#include <cmath>

namespace {
const char* const VertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0,
                       0.0, 1.0);
}
)";

const char* const FragmentShader = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";
} // namespace

UiBatch::UiBatch() : program(VertexShader, FragmentShader) {}

void UiBatch::Begin(int width, int height) {
    calls = 0;
    texture = 0;
    clip.reset();
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The framebuffer's alpha stays opaque, so read-back frames are too.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    program.Use();
    glUniform2f(program.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(program.Uniform("uTexture"), 0);
}

bool UiBatch::SetClip(const std::optional<Rect>& wanted) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (wanted) {
        x0 = static_cast<int>(std::floor(wanted->x));
        y0 = static_cast<int>(std::floor(wanted->y));
        x1 = static_cast<int>(std::ceil(wanted->xMax()));
        y1 = static_cast<int>(std::ceil(wanted->yMax()));
        if (x1 <= x0 || y1 <= y0) return false;
    }
    if (wanted == clip) return true;
    Flush();
    clip = wanted;
    if (clip) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(x0, y0, x1 - x0, y1 - y0);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    return true;
}

void UiBatch::Use(unsigned wanted) {
    if (wanted == texture) return;
    Flush();
    texture = wanted;
}

void UiBatch::Flush() {
    if (batch.empty()) return;
    batch.Flush(texture);
    ++calls;
}

void UiBatch::End() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}
