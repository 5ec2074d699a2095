// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a photo-like picture as a binary PPM to standard output, for cjpeg:
// smooth light and colour over the frame with some fine texture, so that it
// compresses as a camera photo does. Usage: bench_corpus WIDTH HEIGHT SEED

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_corpus WIDTH HEIGHT SEED\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    unsigned seed = unsigned(std::atoi(argv[3])) * 2654435761u + 1;
    std::printf("P6\n%d %d\n255\n", width, height);
    std::vector<unsigned char> row(size_t(width) * 3);
    const double phase = (seed % 628) / 100.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 27) - 16; // fine texture, like sensor noise
            const double u = double(x) / width;
            const double v = double(y) / height;
            const double light = 0.5 + 0.4 * std::sin(6.0 * u + phase) * std::cos(4.0 * v);
            const int r = int(255 * light * (0.6 + 0.4 * u)) + grain;
            const int g = int(255 * light * (0.5 + 0.5 * v)) + grain;
            const int b = int(255 * (1.0 - light) * 0.8) + grain;
            row[size_t(x) * 3] = static_cast<unsigned char>(r < 0 ? 0 : r > 255 ? 255 : r);
            row[size_t(x) * 3 + 1] = static_cast<unsigned char>(g < 0 ? 0 : g > 255 ? 255 : g);
            row[size_t(x) * 3 + 2] = static_cast<unsigned char>(b < 0 ? 0 : b > 255 ? 255 : b);
        }
        std::fwrite(row.data(), 1, row.size(), stdout);
    }
    return 0;
}
