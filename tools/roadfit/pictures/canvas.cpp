/*
 * Draws on a cairo image held in memory, which reaches the disk only in save. Each shape and label
 * first goes through trace, which sets the colour and starts a new path, so that no earlier path
 * is drawn again; cairo then strokes, fills or writes from there.
 */
#include "tools/roadfit/pictures/canvas.h"

#include <numbers>
#include <stdexcept>

namespace roadfit {

// The pen draws on the surface, so the surface is made first and, as members die in reverse order,
// released last.
Canvas::Canvas(int width, int height, Colour paper)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy),
      pen_(cairo_create(surface_.get()), cairo_destroy) {
    trace({}, paper);
    cairo_paint(pen_.get());
    cairo_set_line_join(pen_.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_select_font_face(pen_.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
}

// Without a current point cairo's first line_to acts as a move, so one spot just places the pen
// and none leaves an empty path.
void Canvas::trace(const std::vector<Spot>& spots, Colour colour) {
    cairo_set_source_rgb(pen_.get(), colour.red, colour.green, colour.blue);
    cairo_new_path(pen_.get());
    for (const Spot& spot : spots) cairo_line_to(pen_.get(), spot.x, spot.y);
}

void Canvas::line(const std::vector<Spot>& spots, Colour colour, double thickness) {
    trace(spots, colour);
    cairo_set_line_width(pen_.get(), thickness);
    cairo_stroke(pen_.get());
}

void Canvas::fill(const std::vector<Spot>& outline, Colour colour) {
    trace(outline, colour);
    cairo_fill(pen_.get());
}

void Canvas::dot(Spot spot, Colour colour, double radius) {
    trace({}, colour);
    cairo_arc(pen_.get(), spot.x, spot.y, radius, 0, 2 * std::numbers::pi);
    cairo_fill(pen_.get());
}

void Canvas::text(Spot spot, const std::string& words, Colour colour, double size) {
    trace({spot}, colour);
    cairo_set_font_size(pen_.get(), size);
    cairo_show_text(pen_.get(), words.c_str());
}

void Canvas::save(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(surface_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(file.string() + ": cannot write");
    }
}

}  // namespace roadfit
