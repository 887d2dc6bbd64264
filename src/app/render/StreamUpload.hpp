#pragma once
// Per-frame data into a buffer bound to `target`, `bytes` of it into a store of at least
// `storeBytes`. A fresh store each time, so the driver need not wait for the last draw to finish
// with the old one; it grows by doubling and never shrinks.
#include "app/render/GlApi.hpp"

#include <algorithm>
#include <cstddef>

inline void StreamUpload(GLenum target, GLuint buffer, std::size_t& capacity, const void* data,
                         std::size_t bytes, std::size_t storeBytes) {
    glBindBuffer(target, buffer);
    if (storeBytes > capacity) capacity = storeBytes * 2;
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

inline void StreamUpload(GLuint buffer, std::size_t& capacity, const void* data,
                         std::size_t bytes) {
    StreamUpload(GL_ARRAY_BUFFER, buffer, capacity, data, bytes, bytes);
}
