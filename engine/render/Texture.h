#pragma once
// A picture on the graphics card, with premultiplied alpha.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;

namespace Tolvo::Engine {

class Texture {
public:
    Texture() = default;
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Loads a PNG (straight alpha) and premultiplies it; nullptr on failure
    /// (logged). The pixels go to the card a band of rows at a time.
    static std::shared_ptr<Texture> Load(const std::string& path);
    /// From premultiplied RGBA8 pixels, row by row from the top.
    static std::shared_ptr<Texture> FromPixels(int width, int height, const std::uint8_t* rgba,
                                               bool streaming = false);
    /// Replaces the pixels of a streaming texture of the same size.
    void Update(const std::uint8_t* rgba);

    int Width() const { return width; }
    int Height() const { return height; }
    SDL_Texture* Handle() const { return handle; }
    std::size_t Bytes() const { return static_cast<std::size_t>(width) * height * 4; }

    /// Total bytes of all live textures.
    static std::size_t LiveBytes();

private:
    /// An empty texture with premultiplied blending; nullptr without a renderer or on failure (logged).
    static std::shared_ptr<Texture> Create(int width, int height, bool streaming);
    /// Reads the whole picture with the image library, for a file that cannot be read by rows.
    static std::shared_ptr<Texture> LoadWhole(const std::string& path);

    SDL_Texture* handle = nullptr;
    int width = 0;
    int height = 0;
};

/// Textures that code draws into (a video's frames) and pictures show by name.
class RenderTextures {
public:
    static void Set(const std::string& name, std::shared_ptr<Texture> texture);
    static Texture* Get(const std::string& name);
    static void Clear(const std::string& name);
};

}  // namespace Tolvo::Engine
