/*
 * Builds shader programs from short sources and checks how ShaderProgram reports failure and finds
 * uniforms. Broken pairs run through one parameterised test that reads the exception's message; a
 * good pair is asked for its locations. Each test makes an OffscreenFrame first, for the graphics
 * context that compiling needs.
 */
#include "app/render/ShaderProgram.hpp"

#include "app/AppFixture.hpp"
#include "app/render/OffscreenFrame.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {
const char* const GoodVertex =
    "in vec2 aCorner;\n"
    "out vec2 vUv;\n"
    "void main() { vUv = aCorner; gl_Position = vec4(aCorner, 0.0, 1.0); }\n";
// The result depends on uTint, so the compiler cannot drop the uniform as unused, which would make
// its location -1.
const char* const GoodFragment = "uniform vec4 uTint;\n"
                                 "in vec2 vUv;\n"
                                 "out vec4 fragColor;\n"
                                 "void main() { fragColor = uTint * vUv.x; }\n";

struct BrokenCase {
    // Becomes part of the test's name, so letters and digits only.
    const char* name;
    const char* vertex;
    const char* fragment;
    const char* saysFirst; // how the message starts: whose fault it was
};

class ShaderProgramTest : public AppFixture, public ::testing::WithParamInterface<BrokenCase> {};

// The compiler's own words reach the log whichever shader is wrong, and a pair that compiles
// but cannot link says so.
TEST_P(ShaderProgramTest, ABrokenProgramThrowsWithTheDriversLog) {
    const BrokenCase& c = GetParam();
    OffscreenFrame context(16, 16);
    try {
        ShaderProgram program(c.vertex, c.fragment);
        FAIL() << "built";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(message.rfind(c.saysFirst, 0), 0u) << message;
        EXPECT_GT(message.size(), std::string(c.saysFirst).size() + 2) << "the driver's log";
    }
}

// The first two sources fail to compile. In the third each shader compiles alone, but uShared is a
// float in one and a vec4 in the other, which only linking can find.
INSTANTIATE_TEST_SUITE_P(
    Sources, ShaderProgramTest,
    ::testing::Values(
        BrokenCase{"VertexDoesNotCompile", "void main() { gl_Position = vec4(0.0) }\n",
                   GoodFragment, "shader: "},
        BrokenCase{"FragmentDoesNotCompile", GoodVertex,
                   "out vec4 fragColor;\nvoid main() { fragColor = undeclared; }\n", "shader: "},
        BrokenCase{"AUniformOfTwoTypes",
                   "uniform float uShared;\nvoid main() { gl_Position = vec4(uShared); }\n",
                   "uniform vec4 uShared;\nout vec4 fragColor;\n"
                   "void main() { fragColor = uShared; }\n",
                   "shader program: "}),
    [](const auto& test) { return std::string(test.param.name); });

using ShaderProgramBuilt = AppFixture;

TEST_F(ShaderProgramBuilt, FindsItsUniforms) {
    OffscreenFrame context(16, 16);
    ShaderProgram program(GoodVertex, GoodFragment);
    EXPECT_GE(program.Location("uTint"), 0);
    // OpenGL's own answer for an unknown name; setting a uniform at -1 is silently ignored.
    EXPECT_EQ(program.Location("uMissing"), -1);
}
} // namespace
