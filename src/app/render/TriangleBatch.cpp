/*
 * Streams the gathered corners and indices into GL buffers and draws them as indexed triangles.
 * Flush uploads, draws and clears in one step. To draw one batch with several textures, call
 * Upload once, then DrawRange for each run of indices, then Clear.
 */
#include "app/render/TriangleBatch.hpp"
#include "app/render/StreamUpload.hpp"

#include "engine/core/Math.hpp"

#include "app/render/GlApi.hpp"

#include <cstddef>

TriangleBatch::TriangleBatch() {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &buffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer); // kept by the vertex array
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised, so bytes 0 .. 255 reach the shader as 0 .. 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, rgba)));
    glBindVertexArray(0);
}

TriangleBatch::~TriangleBatch() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vao);
}

void TriangleBatch::Flush(unsigned texture) {
    if (indices.empty()) return;
    Upload();
    DrawRange(texture, 0, static_cast<int>(indices.size()));
    Clear();
}

void TriangleBatch::Upload() {
    if (indices.empty()) return;
    StreamUpload(buffer, capacity, vertices.data(), vertices.size() * sizeof(Vertex));
    // The index buffer binding belongs to the bound vertex array, so this one must be bound first,
    // or the upload would change another's.
    glBindVertexArray(vao);
    const std::size_t bytes = indices.size() * sizeof(std::uint32_t);
    StreamUpload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indexCapacity, indices.data(), bytes, bytes);
    glBindVertexArray(0);
}

void TriangleBatch::DrawRange(unsigned texture, int first, int count) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao);
    // With an index buffer bound, the last argument is a byte offset: first = 6 starts 24 bytes
    // in, at the third triangle.
    glDrawElements(
        GL_TRIANGLES, count, GL_UNSIGNED_INT,
        reinterpret_cast<void*>(static_cast<std::size_t>(first) * sizeof(std::uint32_t)));
    glBindVertexArray(0);
    ++drawCalls;
}

int TriangleBatch::TakeDrawCalls() {
    int n = drawCalls;
    drawCalls = 0;
    return n;
}

void TriangleBatch::PackColor(float r, float g, float b, float a, std::uint8_t out[4]) {
    const float channels[4] = {r, g, b, a};
    // The added half rounds to the nearest byte: 0.5 gives 128. Clamping first keeps values
    // outside 0 .. 1 from overflowing it.
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<std::uint8_t>(Mathf::Clamp01(channels[i]) * 255.0f + 0.5f);
}
