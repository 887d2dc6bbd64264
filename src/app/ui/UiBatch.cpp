#include "app/ui/UiBatch.hpp"

#include "app/render/FrameSignature.hpp"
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

UiBatch::UiBatch() : program(VertexShader, FragmentShader), screenAt(program.Location("uScreen")) {}

void UiBatch::Begin(int width_, int height_) {
    width = width_;
    height = height_;
    texture = 0;
    clip.reset();
    scissor.reset();
    runs.clear();
    batch.Clear();
    runStart = 0;
}

bool UiBatch::SetClip(const std::optional<Rect>& wanted) {
    Scissor box;
    if (wanted) {
        const int x0 = static_cast<int>(std::floor(wanted->x));
        const int y0 = static_cast<int>(std::floor(wanted->y));
        const int x1 = static_cast<int>(std::ceil(wanted->xMax()));
        const int y1 = static_cast<int>(std::ceil(wanted->yMax()));
        if (x1 <= x0 || y1 <= y0) return false;
        box = {x0, y0, x1 - x0, y1 - y0};
    }
    if (wanted == clip) return true;
    CloseRun();
    clip = wanted;
    scissor = wanted ? std::optional<Scissor>(box) : std::nullopt;
    return true;
}

void UiBatch::Use(unsigned wanted) {
    if (wanted == texture) return;
    CloseRun();
    texture = wanted;
}

void UiBatch::CloseRun() {
    const int end = static_cast<int>(batch.size());
    if (end > runStart) runs.push_back({texture, scissor, runStart, end - runStart});
    runStart = end;
}

void UiBatch::End() {
    CloseRun();
}

void UiBatch::Sign(FrameSignature& signature) const {
    signature.Add(static_cast<std::uint64_t>(width) << 32 | static_cast<std::uint32_t>(height));
    signature.Add(batch.data(), batch.size() * sizeof(TriangleBatch::Vertex));
    for (const Run& run : runs) {
        signature.Add(static_cast<std::uint64_t>(run.texture) << 32 |
                      static_cast<std::uint32_t>(run.count));
        if (run.scissor)
            signature.Add(&*run.scissor, sizeof(Scissor));
        else
            signature.Add(std::uint64_t{1});
    }
}

void UiBatch::UseState() {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The framebuffer's alpha stays opaque, so read-back frames are too.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    program.Use();
    glUniform2f(screenAt, static_cast<float>(width), static_cast<float>(height));
}

void UiBatch::Draw() {
    UseState();
    batch.Upload();
    for (const Run& run : runs) {
        if (run.scissor) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(run.scissor->x, run.scissor->y, run.scissor->width, run.scissor->height);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        batch.DrawRange(run.texture, run.first, run.count);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void UiBatch::WarmUp(const std::vector<unsigned>& textures) {
    constexpr int Side = 4;
    const auto corner = [&](int x, int y) {
        return TriangleBatch::Vertex{
            static_cast<float>(x), static_cast<float>(height - y), 0, 0.5f, 0.5f,
            {255, 255, 255, 255}};
    };
    TriangleBatch square;
    square.AddQuad(corner(0, 0), corner(Side, 0), corner(Side, Side), corner(0, Side));
    UseState();
    square.Upload();
    for (bool clipped : {false, true}) {
        if (clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, Side, Side);
        }
        for (unsigned picture : textures)
            square.DrawRange(picture, 0, static_cast<int>(square.size()));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}
