#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <map>

namespace Tolvo::Engine {
namespace {
std::size_t liveBytes = 0;
}

Texture::~Texture() {
    if (handle) {
        SDL_DestroyTexture(handle);
        liveBytes -= Bytes();
    }
}

std::size_t Texture::LiveBytes() {
    return liveBytes;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::uint8_t* rgba,
                                             bool streaming) {
    Renderer* renderer = Renderer::Get();
    if (!renderer || width <= 0 || height <= 0) {
        return nullptr;
    }
    SDL_Texture* handle =
        SDL_CreateTexture(renderer->Handle(), SDL_PIXELFORMAT_ABGR8888,
                          streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
    if (!handle) {
        Log::Error("cannot make a texture of {}x{}: {}", width, height, SDL_GetError());
        return nullptr;
    }
    static const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(handle, premultiplied);
    SDL_UpdateTexture(handle, nullptr, rgba, width * 4);
    auto texture = std::make_shared<Texture>();
    texture->handle = handle;
    texture->width = width;
    texture->height = height;
    liveBytes += texture->Bytes();
    return texture;
}

void Texture::Update(const std::uint8_t* rgba) {
    if (handle) {
        SDL_UpdateTexture(handle, nullptr, rgba, width * 4);
    }
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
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
    constexpr int bytesPerPixel = 4;
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * bytesPerPixel;
    auto* pixels = static_cast<std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        std::uint8_t* row = pixels + static_cast<std::size_t>(y) * rowBytes;
        if (rgba->pitch != static_cast<int>(rowBytes)) {
            std::memmove(row, pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                         rowBytes);
        }
        for (int x = 0; x < rgba->w; ++x) {
            std::uint8_t* pixel = row + static_cast<std::ptrdiff_t>(x) * bytesPerPixel;
            unsigned a = pixel[3];
            constexpr unsigned opaque = 255;
            if (a == opaque) {
                continue;
            }
            pixel[0] = static_cast<std::uint8_t>((pixel[0] * a + 127) / 255);
            pixel[1] = static_cast<std::uint8_t>((pixel[1] * a + 127) / 255);
            pixel[2] = static_cast<std::uint8_t>((pixel[2] * a + 127) / 255);
        }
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

Texture* RenderTextures::Get(const std::string& name) {
    auto it = Textures().find(name);
    return it == Textures().end() ? nullptr : it->second.get();
}

void RenderTextures::Clear(const std::string& name) {
    Textures().erase(name);
}

}  // namespace Tolvo::Engine
