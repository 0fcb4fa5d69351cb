/*
 * Makes textures with premultiplied alpha out of picture files or raw pixels, and keeps a table of
 * textures found by name. Create sets the blend mode that premultiplied colours need and adds the
 * texture's size to a running total, which the destructor takes off again. Load reads a PNG in
 * bands to keep memory low and turns to LoadWhole if it cannot open the file that way. Both
 * premultiply before uploading, while FromPixels and Update take pixels that are premultiplied
 * already.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/PngRows.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace Tolvo::Engine {
namespace {
std::size_t liveBytes = 0;
}

Texture::~Texture() {
    if (handle) {
        SDL_DestroyTexture(handle);
        // Bytes is worked out from width and height, so these must still be what they were when
        // Create counted them.
        liveBytes -= Bytes();
    }
}

std::size_t Texture::LiveBytes() {
    return liveBytes;
}

namespace {

constexpr int bytesPerPixel = 4;
/// The most that a page read a band at a time holds beside the card's copy.
constexpr std::size_t bandBytes = std::size_t{1} << 20;

/// Multiplies the colours of straight-alpha RGBA pixels by their alpha, in place.
void Premultiply(std::uint8_t* pixels, std::size_t count) {
    constexpr unsigned opaque = 255;
    for (std::size_t index = 0; index < count; ++index) {
        std::uint8_t* pixel = pixels + index * bytesPerPixel;
        unsigned a = pixel[3];
        if (a == opaque) {
            continue;
        }
        // Adding 127 before dividing rounds to nearest: 201 at alpha 128 is 100.9 and becomes 101,
        // where plain division would give 100.
        pixel[0] = static_cast<std::uint8_t>((pixel[0] * a + 127) / 255);
        pixel[1] = static_cast<std::uint8_t>((pixel[1] * a + 127) / 255);
        pixel[2] = static_cast<std::uint8_t>((pixel[2] * a + 127) / 255);
    }
}

}  // namespace

std::shared_ptr<Texture> Texture::Create(int width, int height, bool streaming) {
    Renderer* renderer = Renderer::Get();
    if (!renderer || width <= 0 || height <= 0) {
        return nullptr;
    }
    // On a little-endian machine this packed format lies in memory as R, G, B, A, the order
    // Premultiply works in.
    SDL_Texture* handle =
        SDL_CreateTexture(renderer->Handle(), SDL_PIXELFORMAT_ABGR8888,
                          streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
    if (!handle) {
        Log::Error("cannot make a texture of {}x{}: {}", width, height, SDL_GetError());
        return nullptr;
    }
    // The result is the source plus the destination times one minus source alpha. The source is
    // not multiplied by alpha again, as its colours already carry it.
    static const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(handle, premultiplied);
    auto texture = std::make_shared<Texture>();
    texture->handle = handle;
    texture->width = width;
    texture->height = height;
    liveBytes += texture->Bytes();
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::uint8_t* rgba,
                                             bool streaming) {
    std::shared_ptr<Texture> texture = Create(width, height, streaming);
    if (texture) {
        texture->Update(rgba);
    }
    return texture;
}

void Texture::Update(const std::uint8_t* rgba) {
    if (handle) {
        SDL_UpdateTexture(handle, nullptr, rgba, width * bytesPerPixel);
    }
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    PngRows png;
    std::string error;
    // The error is not logged here, since LoadWhole may still succeed and logs its own failure to
    // read.
    if (!png.Open(path, error)) {
        // Not a PNG that can be read by rows (an interlaced one, say): the image library reads it whole.
        return LoadWhole(path);
    }
    std::shared_ptr<Texture> texture = Create(png.Width(), png.Height(), false);
    if (!texture) {
        return nullptr;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(png.Width()) * bytesPerPixel;
    // Holds as many whole rows as fit in bandBytes, and at least one: a picture 1024 wide has rows
    // of 4096 bytes and gets 256 at a time. Create has already refused a zero width, so the
    // division is defined.
    std::vector<std::uint8_t> band(std::max<std::size_t>(1, bandBytes / rowBytes) * rowBytes);
    for (int top = 0; top < png.Height();) {
        int rows = png.Read(band, error);
        // Zero rows before the bottom also counts as failure, or the loop would never end.
        // Returning drops the half-filled texture, which destroys it.
        if (rows <= 0) {
            Log::Error("cannot read picture {}: {}", path, rows < 0 ? error : "it ends early");
            return nullptr;
        }
        Premultiply(band.data(), static_cast<std::size_t>(rows) * static_cast<std::size_t>(png.Width()));
        SDL_Rect rect{0, top, png.Width(), rows};
        SDL_UpdateTexture(texture->handle, &rect, band.data(), static_cast<int>(rowBytes));
        top += rows;
    }
    return texture;
}

std::shared_ptr<Texture> Texture::LoadWhole(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("cannot read picture {}: {}", path, IMG_GetError());
        return nullptr;
    }
    // A PNG with alpha comes in this format already; it is premultiplied where it lies.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) {
            Log::Error("cannot convert picture {}: {}", path, SDL_GetError());
            return nullptr;
        }
    }
    // Each row is premultiplied and moved up against the one before, should the surface pad its rows.
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * bytesPerPixel;
    auto* pixels = static_cast<std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        std::uint8_t* row = pixels + static_cast<std::size_t>(y) * rowBytes;
        // The pitch is no smaller than rowBytes, so a row moves to a lower address and never over
        // rows still to be read; memmove copes with a row overlapping itself.
        if (rgba->pitch != static_cast<int>(rowBytes)) {
            std::memmove(row, pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                         rowBytes);
        }
        Premultiply(row, static_cast<std::size_t>(rgba->w));
    }
    auto texture = FromPixels(rgba->w, rgba->h, static_cast<const std::uint8_t*>(rgba->pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

namespace {
std::map<std::string, std::shared_ptr<Texture>>& Textures() {
    static std::map<std::string, std::shared_ptr<Texture>> textures;
    return textures;
}
}  // namespace

void RenderTextures::Set(const std::string& name, std::shared_ptr<Texture> texture) {
    Textures()[name] = std::move(texture);
}

// The table keeps ownership. A later Set or Clear of the same name may destroy the texture, so
// look it up again rather than keep the pointer.
Texture* RenderTextures::Get(const std::string& name) {
    auto it = Textures().find(name);
    return it == Textures().end() ? nullptr : it->second.get();
}

void RenderTextures::Clear(const std::string& name) {
    Textures().erase(name);
}

}  // namespace Tolvo::Engine
