#include <cstdio>

int main() {
    std::printf("tarnvale %s\n", TARNVALE_VERSION);
    return 0;
}
