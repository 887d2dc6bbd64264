/*
 * Gathers a frame's triangles into one batch and cuts it into runs, each with one texture, one
 * clip and one choice of program. Callers set the clip and call Use or UsePlain before adding the
 * triangles these apply to, because a run is closed with the state held until then. End closes the
 * last run; after it Sign can digest the frame and Draw can issue it. Runs are drawn in the order
 * gathered, since without a depth test later triangles must blend over earlier ones.
 */
#include "app/ui/UiBatch.hpp"

#include "app/render/FrameSignature.hpp"
#include "app/render/GlApi.hpp"

#include <cmath>

namespace {
// Maps window pixels to clip space and flips y: in a window 800 wide, x 400 becomes 0, and y 0
// becomes 1, the top.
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

const char* const TexturedShader = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

const char* const PlainShader = R"(
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";
} // namespace

UiBatch::Program::Program(const char* fragmentShader)
    : program(VertexShader, fragmentShader), screenAt(program.Location("uScreen")) {}

void UiBatch::Program::Use(int width, int height) const {
    program.Use();
    glUniform2f(screenAt, static_cast<float>(width), static_cast<float>(height));
}

UiBatch::UiBatch() : textured(TexturedShader), plain(PlainShader) {}

void UiBatch::Begin(int width_, int height_) {
    width = width_;
    height = height_;
    texture = 0;
    clip.reset();
    scissor.reset();
    runs.clear();
    batch.Clear();
    runStart = 0;
    runPlain = true;
    runPlainPixels = 0;
}

bool UiBatch::SetClip(const std::optional<Rect>& wanted) {
    Scissor box;
    if (wanted) {
        // Rounds outwards so partly covered pixels stay in: 10.4 to 20.2 becomes 10 to 21. An
        // empty box returns false and leaves the previous clip in force, so the caller has to skip
        // what it meant to draw.
        const int x0 = static_cast<int>(std::floor(wanted->x));
        const int y0 = static_cast<int>(std::floor(wanted->y));
        const int x1 = static_cast<int>(std::ceil(wanted->xMax()));
        const int y1 = static_cast<int>(std::ceil(wanted->yMax()));
        if (x1 <= x0 || y1 <= y0) return false;
        box = {x0, y0, x1 - x0, y1 - y0};
    }
    if (wanted == clip) return true;
    // Must come before the new clip is stored, as CloseRun copies the current scissor into the
    // run.
    CloseRun();
    clip = wanted;
    scissor = wanted ? std::optional<Scissor>(box) : std::nullopt;
    return true;
}

namespace {
// Plain pixels that save more texel reads than a call of their own costs: a HUD plate's.
constexpr float PlainCallPixels = 16384;
} // namespace

// If the run holds only plain triangles and enough of them, it is closed to keep its plain
// program; otherwise it becomes a mixed run that reads texels. Eight plain fills of 2500 pixels
// make 20000 and get their own call, while one alone shares the text's.
void UiBatch::Use(unsigned wanted) {
    UseTexture(wanted);
    if (runPlain && runPlainPixels >= PlainCallPixels) CloseRun();
    runPlain = false;
}

void UiBatch::UsePlain(unsigned wanted, float pixels) {
    UseTexture(wanted);
    // In a run that already reads texels, this fill's own size decides, not the sum of the small
    // ones before it.
    if (!runPlain && pixels >= PlainCallPixels) CloseRun();
    runPlainPixels += pixels;
}

void UiBatch::UseTexture(unsigned wanted) {
    if (wanted == texture) return;
    CloseRun();
    texture = wanted;
}

void UiBatch::CloseRun() {
    const int end = static_cast<int>(batch.size());
    // An empty run is not recorded, so changing texture or clip several times in a row costs no
    // call.
    if (end > runStart) runs.push_back({texture, scissor, runStart, end - runStart, runPlain});
    runStart = end;
    runPlain = true;
    runPlainPixels = 0;
}

void UiBatch::End() {
    CloseRun();
}

void UiBatch::Sign(FrameSignature& signature) const {
    signature.Add(static_cast<std::uint64_t>(width) << 32 | static_cast<std::uint32_t>(height));
    signature.Add(batch.corners().data(), batch.corners().size() * sizeof(TriangleBatch::Vertex));
    signature.Add(batch.triangles().data(), batch.triangles().size() * sizeof(std::uint32_t));
    // `first` is left out because runs follow one another without gaps, so the counts already fix
    // it.
    for (const Run& run : runs) {
        signature.Add(static_cast<std::uint64_t>(run.texture) << 32 |
                      static_cast<std::uint32_t>(run.count) << 1 | (run.plain ? 1u : 0u));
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
}

void UiBatch::Draw() {
    UseState();
    batch.Upload();
    const Program* current = nullptr;
    for (const Run& run : runs) {
        // Until the first Draw has finished, plain runs use the textured program as well.
        const Program& wanted = run.plain && drawnOnce ? plain : textured;
        if (&wanted != current) {
            wanted.Use(width, height);
            current = &wanted;
        }
        if (run.scissor) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(run.scissor->x, run.scissor->y, run.scissor->width, run.scissor->height);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        batch.DrawRange(run.texture, run.first, run.count);
    }
    // A scissor left on would also limit the next glClear.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    drawnOnce = true;
}

// Needs the size given to Begin. It draws from a batch of its own and leaves `drawnOnce` alone.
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
        textured.Use(width, height);
        for (unsigned picture : textures)
            square.DrawRange(picture, 0, static_cast<int>(square.size()));
        plain.Use(width, height);
        square.DrawRange(textures.empty() ? 0 : textures.front(), 0,
                         static_cast<int>(square.size()));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}
