#pragma once
// Pictures baked into atlases. A sprite has a size in canvas units, a pivot,
// an optional nine-slice border, and one frame for each baked scale.

#include "engine/render/Texture.h"
#include "engine/scene/Codec.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tolvo::Engine {

/// Canvas units in one world unit, for sprites drawn in the town.
constexpr float canvasUnitsPerWorldUnit = 256;

/// One page of an atlas at one scale. Its picture is read from disk the first time something on it is
/// drawn, so that a scene holds only the pages it shows at the scale it shows them.
struct AtlasPage {
    std::string path;
    glm::ivec2 size{0};  // pixels, from the file's header
    std::shared_ptr<Texture> texture;
    bool failed = false;
    /// The drawn frame in which something on the page was last drawn.
    std::uint64_t lastDrawnFrame = 0;

    bool IsLoaded() const { return texture != nullptr; }
    /// The page's texture, read now if it was not yet; nullptr without a renderer or when it cannot be read.
    const Texture* Load();
};

struct SpriteFrame {
    AtlasPage* page = nullptr;
    glm::vec2 uvMin{0};  // top left
    glm::vec2 uvMax{1};  // bottom right
    float scale = 1;     // pixels per canvas unit

    /// The frame's texture, its page read first if needed; counts as drawn.
    const Texture* PageTexture() const;
};

struct Sprite {
    std::string name;
    glm::vec2 size{0};   // canvas units
    glm::vec2 pivot{0};  // canvas units from the top left, y down
    glm::vec4 slice{0};  // left, top, right, bottom, canvas units
    bool sliced = false;
    std::vector<SpriteFrame> frames;  // largest scale first

    /// The frame to draw at a number of window pixels per canvas unit: the smallest that stays sharp,
    /// or a sharper one whose page is read already.
    /// When its page is not read yet but another frame's is, that one is drawn meanwhile and the sharp
    /// page is read in a later frame (Sprites::LoadWaitingPage), so a zoom does not stop the game.
    const SpriteFrame* FrameFor(float pixelsPerUnit) const;
    /// The pivot as a fraction of the size, from the lower left.
    glm::vec2 NormalizedPivot() const;
};

class Sprites {
public:
    /// Loads `<root>/atlas/<folder>.json` and its pages, once. Textures are
    /// made only when a renderer exists; the sizes are known either way.
    static bool LoadAtlas(const std::string& root, const std::string& folder);
    static void UnloadAtlas(const std::string& folder);
    /// Lets go of the pictures of an atlas's pages and keeps its sprites: a page is read again when
    /// something on it is drawn (an atlas kept for the whole run, in a scene that does not name it).
    static void ReleasePages(const std::string& folder);
    static const Sprite* Find(const std::string& name);
    static bool IsLoaded(const std::string& folder);
    static std::vector<std::string> LoadedAtlases();
    static void Clear();
    /// Reads one page that a drawing asked for and had to do without; true when one was read.
    static bool LoadWaitingPage();
    static bool HasWaitingPages();
    /// Counts a drawn frame; now and then lets go of the pages that nothing drew for a while (they are
    /// read again when something on them is drawn).
    static void EndDrawnFrame();
    /// Drawn frames after which a page that nothing drew is let go: a second, so that the pages the
    /// loading screen and the scene before showed, and the softer pages drawn while sharper ones were
    /// read, are not held long beside the new scene's.
    static constexpr std::uint64_t idleFramesBeforeRelease = 60;
};

/// A picture named in a setting.
struct SpriteRef {
    std::string name;
    const Sprite* sprite = nullptr;
    SpriteRef() = default;
    explicit SpriteRef(const std::string& spriteName) : name(spriteName), sprite(Sprites::Find(spriteName)) {}
    explicit operator bool() const { return sprite != nullptr; }
    const Sprite* operator->() const { return sprite; }
};

template <>
struct Codec<SpriteRef> {
    static bool Read(const YAML::Node& yaml, LoadContext& context, SpriteRef& out);
};

}  // namespace Tolvo::Engine
