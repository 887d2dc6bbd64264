#pragma once
// stb's writer, built once (StbWriter.cpp) for the two things the game asks of it: PNG bytes for
// screenshots and zlib's deflate for replays. Its header declares these two only where it is
// built, so they are declared here; what they return is freed with std::free.
extern "C" {
unsigned char* stbi_write_png_to_mem(const unsigned char* pixels, int stride_bytes, int x, int y,
                                     int n, int* out_len);
unsigned char* stbi_zlib_compress(unsigned char* data, int data_len, int* out_len, int quality);
}
