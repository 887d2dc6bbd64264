#pragma once
// Per-frame vertex data into an array buffer. A fresh store each time, so the driver need not
// wait for the last draw to finish with the old one; it grows by doubling and never shrinks.
#include "app/render/GlApi.hpp"

#include <cstddef>

inline void StreamUpload(GLuint buffer, std::size_t& capacity, const void* data,
                         std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) capacity = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}
