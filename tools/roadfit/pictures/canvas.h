// A picture to draw lines and labels on, in pixels from its top left corner.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace roadfit {

struct Spot {
    double x, y;
};

struct Colour {
    double red, green, blue;
};

class Canvas {
public:
    Canvas(int width, int height, Colour paper);

    void line(const std::vector<Spot>& spots, Colour colour, double thickness);
    void fill(const std::vector<Spot>& outline, Colour colour);
    void dot(Spot spot, Colour colour, double radius);
    /// `spot` is the left end of the baseline.
    void text(Spot spot, const std::string& words, Colour colour, double size);
    void save(const std::filesystem::path& file) const;

private:
    void trace(const std::vector<Spot>& spots, Colour colour);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_;
};

}  // namespace roadfit
