/*
 * Decodes, saves and combines pictures held as 8-bit pixels, with SDL surfaces as the go-between
 * for files and SVG text. Both loaders wrap their bytes in a stream, decode it and pass the
 * surface to one function that converts it and reports failure. Blending and shrinking multiply
 * colours by opacity before mixing and divide afterwards, so the hidden colour of clear pixels
 * does not bleed into the result.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/assets/archive.h"
#include "engine/core/file.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Zero is allowed, so an empty picture passes.
bool possibleSize(int width, int height) {
    return width >= 0 && height >= 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

// The stream borrows `bytes` without copying, so they must outlive it. SDL refuses an empty block,
// which ends in the failure below.
Stream streamOf(std::string_view bytes) {
    Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) fail("cannot read a picture: {}", SDL_GetError());
    return stream;
}

/// Takes over `decoded`, which is null if decoding failed.
Image imageFrom(SDL_Surface* decoded, std::string_view source) {
    const Surface original(decoded, SDL_FreeSurface);
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    // Catches both a failed decoding and a failed conversion, since `rgba` is null after either.
    if (!rgba) fail("cannot read {}: {}", source, SDL_GetError());

    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image.height; ++y) {
        // Copied row by row because a surface's pitch may exceed the bytes of its pixels.
        std::memcpy(&image.at(0, y).r, static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    image.width * sizeof(Pixel));
    }
    return image;
}

Color premultiplied(Pixel pixel) {
    const Color color = toColor(pixel);
    return {Vec3(color) * color.a, color.a};
}

Pixel unpremultiplied(Color color) {
    // At zero opacity there is no colour to recover, and dividing would give NaN.
    return color.a > 0 ? toPixel({Vec3(color) / color.a, color.a}) : Pixel(0);
}

}  // namespace

Image::Image(int columns, int rows, Color fill) : width(columns), height(rows) {
    if (!possibleSize(width, height)) fail("a picture cannot be {} by {} pixels", width, height);
    pixels.assign(static_cast<std::size_t>(width) * height, toPixel(fill));
}

Image Image::fromSvg(std::string_view document, int columns, int rows) {
    if (document.find("<svg") == std::string_view::npos) fail("a picture is not an SVG document");
    return imageFrom(IMG_LoadSizedSVG_RW(streamOf(document).get(), columns, rows), "an SVG document");
}

Image Image::loadPng(const std::filesystem::path& file) {
    // Temporaries last until the whole statement ends, so the stream stays open while the picture
    // is decoded.
    return imageFrom(IMG_LoadPNG_RW(streamOf(readFile(file)).get()), file.string());
}

void Image::savePng(const std::filesystem::path& file) const {
    // The surface borrows `pixels` and freeing it leaves them alone; the cast is there because SDL
    // takes a pointer to non-const.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height,
                                                          32, width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    if (!view || IMG_SavePNG(view.get(), file.c_str()) != 0) {
        fail("cannot write {}: {}", file.string(), SDL_GetError());
    }
}

void Image::blend(const Image& top, int x, int y) {
    // The bounds keep to rows inside both pictures: with y = -3 the first three rows of `top` are
    // skipped.
    for (int row = std::max(0, -y); row < std::min(top.height, height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(top.width, width - x); ++column) {
            const Color over = premultiplied(top.at(column, row));
            Pixel& under = at(x + column, y + row);
            // Red at opacity 51 over opaque blue: (0.2, 0, 0, 0.2) + (0, 0, 1, 1) * 0.8 = (0.2, 0,
            // 0.8, 1), stored as 51, 0, 204, 255.
            under = unpremultiplied(over + premultiplied(under) * (1 - over.a));
        }
    }
}

Image Image::shrunk(int columns, int rows) const {
    if (columns > width || rows > height) fail("shrinking cannot enlarge a picture");
    Image small(columns, rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            Color sum(0);
            float count = 0;
            // Neighbouring blocks share their bounds, so each source row counts once: 5 rows
            // shrunk to 2 give rows 0-1 and 2-4. No block is empty, as `rows` is at most `height`.
            for (int row = y * height / rows; row < (y + 1) * height / rows; ++row) {
                for (int column = x * width / columns; column < (x + 1) * width / columns; ++column) {
                    sum += premultiplied(at(column, row));
                    ++count;
                }
            }
            small.at(x, y) = unpremultiplied(sum / count);
        }
    }
    return small;
}

void Image::describe(Archive& archive) {
    archive(width, height, pixels);
    // The size is tested first, which keeps the product within an int: at most 8192 * 8192.
    archive.require(possibleSize(width, height) && std::ssize(pixels) == width * height,
                    "a picture's size and pixels disagree");
}

}  // namespace engine
