// A picture in memory: 8-bit red, green, blue and opacity, not premultiplied, with row 0 at the top.
#pragma once

#include <filesystem>
#include <glm/gtc/type_precision.hpp>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Archive;

using Pixel = glm::u8vec4;

/// Clamps each channel; one that is not a number becomes 0.
inline Pixel toPixel(Color color) {
    return Pixel(glm::min(glm::max(Color(0), color), 1.0f) * 255.0f + 0.5f);
}

inline Color toColor(Pixel pixel) {
    return Color(pixel) / 255.0f;
}

struct Image {
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int columns, int rows, Color fill = Color(0));

    /// Asks `shade` for the colour at the middle of each pixel, from (0, 0) top left to (1, 1) bottom right.
    template <class Shade>
    static Image painted(int columns, int rows, Shade&& shade) {
        Image image(columns, rows);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                image.at(x, y) = toPixel(shade((Vec2(x, y) + 0.5f) / Vec2(columns, rows)));
            }
        }
        return image;
    }

    /// Rasterises an SVG document; a size of 0 by 0 keeps the document's own. Text and filters are ignored.
    static Image fromSvg(std::string_view document, int columns = 0, int rows = 0);
    static Image loadPng(const std::filesystem::path& file);
    void savePng(const std::filesystem::path& file) const;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Lays `top` over this picture with its top left corner at (x, y); what sticks out is dropped.
    void blend(const Image& top, int x, int y);

    /// A smaller copy in which each pixel is the mean of those it covers.
    Image shrunk(int columns, int rows) const;

    void describe(Archive& archive);
};

}  // namespace engine
