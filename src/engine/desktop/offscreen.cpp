/*
 * Draws frames into an SDL surface in memory with a software renderer, and reads pixels or writes
 * a PNG from that surface.
 */
#include "engine/desktop/offscreen.h"

#include <cairo.h>

#include "engine/desktop/renderer.h"

namespace pg {

// The member order matters: each is built from the one before and destroyed ahead of it.
struct Offscreen::State {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> sdl{SDL_CreateSoftwareRenderer(surface.get()),
                                                                    SDL_DestroyRenderer};
  Renderer renderer{sdl.get()};
};

Offscreen::Offscreen(int width, int height)
    : state_(
          new State{{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface}}) {}

Offscreen::~Offscreen() = default;

void Offscreen::Draw() { state_->renderer.DrawFrame(); }

std::uint32_t Offscreen::PixelAt(int x, int y) const {
  const SDL_Surface& surface = *state_->surface;
  // The pitch is in bytes, so a quarter of it counts 32-bit pixels: with a pitch of 2560, pixel
  // (3, 2) has index 1283.
  return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] & 0xFFFFFF;
}

std::size_t Offscreen::TextureBytes() const { return state_->renderer.TextureBytes(); }

bool Offscreen::SavePng(const std::string& file) const {
  const SDL_Surface& surface = *state_->surface;
  // Cairo borrows the pixels without copying; both formats keep 32 bits a pixel with the top byte
  // unused.
  cairo_surface_t* image = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface.pixels),
                                                               CAIRO_FORMAT_RGB24, surface.w, surface.h, surface.pitch);
  const bool saved = cairo_surface_write_to_png(image, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(image);
  return saved;
}

}  // namespace pg
