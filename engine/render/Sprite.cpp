/*
 * Keeps one registry of atlases and their sprites for the whole process, and decides when each
 * page's picture is in memory. LoadAtlas reads only the JSON index and the page headers; a page's
 * texture is read when a frame on it is asked for one, and let go after a stretch of undrawn
 * frames. When the best page is unread but another frame's page is in memory, FrameFor hands out
 * that other frame and queues the best page for LoadWaitingPage. Frames and the queue hold plain
 * pointers to pages the atlas owns, so unloading has to clear them too.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace Tolvo::Engine {
namespace {

struct Atlas {
    /// Owned one by one, so that the frames' pointers stay put.
    std::vector<std::unique_ptr<AtlasPage>> pages;
    // Names this atlas put into the shared sprite map, so that UnloadAtlas can take them out
    // again.
    std::vector<std::string> names;
};

struct Registry {
    std::map<std::string, Atlas> atlases;
    // A map's elements do not move when others are added, so a pointer from Find holds until its
    // sprite is erased.
    std::map<std::string, Sprite, std::less<>> sprites;
    /// Pages asked for while drawing, read one a frame.
    std::vector<AtlasPage*> waiting;
    std::uint64_t drawnFrames = 1;
};

/// A PNG's width and height from its header; zero when it is not a PNG.
glm::ivec2 PngSize(const std::string& path) {
    // Eight signature bytes, the first chunk's length and type, then width at byte 16 and height
    // at byte 20, four bytes each.
    constexpr std::size_t headerBytes = 24;
    unsigned char header[headerBytes] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), headerBytes) || header[1] != 'P' || header[2] != 'N' ||
        header[3] != 'G') {
        return {0, 0};
    }
    // Most significant byte first: 00 00 08 00 gives 2048.
    auto bigEndian = [&](int at) {
        return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                                header[at + 3]);
    };
    return {bigEndian(16), bigEndian(20)};
}

Registry& Get() {
    static Registry registry;
    return registry;
}

}  // namespace

const Texture* AtlasPage::Load() {
    // A file that cannot be read is tried once. Without a renderer nothing is tried or marked, so
    // a later call can still succeed.
    if (!texture && !failed && Renderer::Get()) {
        texture = Texture::Load(path);
        failed = texture == nullptr;
    }
    return texture.get();
}

const Texture* SpriteFrame::PageTexture() const {
    if (!page) {
        return nullptr;
    }
    // Marked on every request, even when the texture is in memory already: this is what keeps
    // EndDrawnFrame from letting go of a page in use.
    page->lastDrawnFrame = Get().drawnFrames;
    return page->Load();
}

void Sprites::EndDrawnFrame() {
    Registry& registry = Get();
    ++registry.drawnFrames;
    constexpr std::uint64_t checkEvery = 15;
    // Pages are checked on every 15th frame, so one goes 61 to 75 frames after its last drawing:
    // last drawn in frame 100, it stays at 160, since 160 < 160 is false, and goes at 165.
    if (registry.drawnFrames % checkEvery != 0) {
        return;
    }
    for (auto& [name, atlas] : registry.atlases) {
        for (auto& page : atlas.pages) {
            if (page->texture && page->lastDrawnFrame + idleFramesBeforeRelease < registry.drawnFrames) {
                page->texture.reset();
            }
        }
    }
}

const SpriteFrame* Sprite::FrameFor(float pixelsPerUnit) const {
    if (frames.empty()) {
        return nullptr;
    }
    // The smallest frame that is not enlarged on screen, so it stays sharp.
    const SpriteFrame* best = &frames.front();
    // Frames run from the largest scale down, so the last match is the smallest sharp one. With
    // scales 1, 0.5 and 0.25, a request for 0.4 picks 0.5; a request for 2 matches none and keeps
    // the first, enlarged. The small tolerance lets a scale serve a request that exceeds it only
    // by rounding.
    for (const SpriteFrame& frame : frames) {
        if (frame.scale + 1e-4f >= pixelsPerUnit) {
            best = &frame;
        }
    }
    // No other frame is sought when the page is ready, has failed or cannot be read for want of a
    // renderer. A failed page is not replaced by another scale.
    if (!best->page || best->page->IsLoaded() || best->page->failed || !Renderer::Get()) {
        return best;
    }
    // A sharper frame whose page is read already serves as well: the page of the smaller one is
    // not read as well, and one page of the atlas is held rather than two.
    for (const SpriteFrame* frame = best; frame != frames.data();) {
        // Stepping back from the best frame meets the nearest larger scale first.
        --frame;
        if (frame->page && frame->page->IsLoaded()) {
            return frame;
        }
    }
    // No sharper page is in memory at this point, so a match here is a softer frame, and the
    // largest of those comes first.
    for (const SpriteFrame& frame : frames) {
        if (frame.page && frame.page->IsLoaded()) {
            auto& waiting = Get().waiting;
            // Many sprites of one page may ask in the same frame; the page is queued once.
            if (std::find(waiting.begin(), waiting.end(), best->page) == waiting.end()) {
                waiting.push_back(best->page);
            }
            return &frame;
        }
    }
    // Nothing of this picture is read yet: the sharp page is read now.
    return best;
}

bool Sprites::HasWaitingPages() {
    return !Get().waiting.empty();
}

bool Sprites::LoadWaitingPage() {
    auto& waiting = Get().waiting;
    while (!waiting.empty()) {
        AtlasPage* page = waiting.front();
        waiting.erase(waiting.begin());
        // Pages read by a direct drawing since they were queued are passed over without using up
        // the call. A page whose read fails still counts as this call's one, and has left the
        // queue.
        if (!page->IsLoaded() && !page->failed) {
            page->Load();
            return true;
        }
    }
    return false;
}

glm::vec2 Sprite::NormalizedPivot() const {
    if (size.x <= 0 || size.y <= 0) {
        return {0.5f, 0.5f};
    }
    // The stored pivot has y down, the result y up: pivot (50, 200) in a size of 100 by 200 gives
    // (0.5, 0), the middle of the lower edge.
    return {pivot.x / size.x, 1 - pivot.y / size.y};
}

bool Sprites::LoadAtlas(const std::string& root, const std::string& folder) {
    Registry& registry = Get();
    if (registry.atlases.count(folder)) {
        return true;
    }
    std::string indexPath = root + "/atlas/" + folder + ".json";
    std::ifstream in(indexPath);
    if (!in) {
        Log::Error("no atlas {}", indexPath);
        return false;
    }
    nlohmann::json index;
    try {
        in >> index;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", indexPath, error.what());
        return false;
    }
    Atlas atlas;
    struct PageRef {
        int scaleIndex;
        int firstPage;
        float scale;
    };
    std::vector<PageRef> scales;
    try {
        for (auto& entry : index.at("scales")) {
            // The index numbers pages within each scale, so the count so far is kept as the base:
            // if the first scale has two pages, page 1 of the second is atlas.pages[3].
            PageRef ref{static_cast<int>(scales.size()), static_cast<int>(atlas.pages.size()),
                        entry.at("scale").get<float>()};
            for (auto& page : entry.at("pages")) {
                auto atlasPage = std::make_unique<AtlasPage>();
                atlasPage->path = root + "/atlas/" + page.get<std::string>();
                atlasPage->size = PngSize(atlasPage->path);
                if (atlasPage->size.x <= 0 || atlasPage->size.y <= 0) {
                    Log::Error("cannot read the atlas page {}", atlasPage->path);
                    // The failed page still takes its place in the list, or the page numbers after
                    // it would shift.
                    atlasPage->failed = true;
                }
                atlas.pages.push_back(std::move(atlasPage));
            }
            scales.push_back(ref);
        }
        for (auto& [name, data] : index.at("sprites").items()) {
            Sprite sprite;
            sprite.name = name;
            sprite.size = {data.at("size")[0].get<float>(), data.at("size")[1].get<float>()};
            sprite.pivot = {data.at("pivot")[0].get<float>(), data.at("pivot")[1].get<float>()};
            if (data.contains("slice")) {
                auto& s = data["slice"];
                sprite.slice = {s[0].get<float>(), s[1].get<float>(), s[2].get<float>(), s[3].get<float>()};
                sprite.sliced = true;
            }
            auto& frames = data.at("frames");
            // Frame i belongs to scale i, in the index's order; entries beyond the shorter list
            // are ignored.
            for (size_t i = 0; i < frames.size() && i < scales.size(); ++i) {
                int page = scales[i].firstPage + frames[i].at("page").get<int>();
                auto& rect = frames[i].at("rect");
                SpriteFrame frame;
                frame.scale = scales[i].scale;
                AtlasPage* atlasPage = page >= 0 && page < static_cast<int>(atlas.pages.size())
                                           ? atlas.pages[static_cast<size_t>(page)].get()
                                           : nullptr;
                frame.page = atlasPage;
                if (atlasPage && atlasPage->size.x > 0 && atlasPage->size.y > 0) {
                    float w = static_cast<float>(atlasPage->size.x);
                    float h = static_cast<float>(atlasPage->size.y);
                    // The rectangle is x, y, width, height in page pixels: x 512 and width 256 on
                    // a page 2048 wide run from 0.25 to 0.375.
                    frame.uvMin = {rect[0].get<float>() / w, rect[1].get<float>() / h};
                    frame.uvMax = {(rect[0].get<float>() + rect[2].get<float>()) / w,
                                   (rect[1].get<float>() + rect[3].get<float>()) / h};
                }
                sprite.frames.push_back(frame);
            }
            // FrameFor depends on this order. Sorting has to wait until all frames are paired with
            // their scales by index.
            std::sort(sprite.frames.begin(), sprite.frames.end(),
                      [](const SpriteFrame& a, const SpriteFrame& b) { return a.scale > b.scale; });
            atlas.names.push_back(name);
            registry.sprites[name] = std::move(sprite);
        }
    } catch (const std::exception& error) {
        Log::Error("{}: {}", indexPath, error.what());
        return false;
    }
    // The move hands over the owning pointers, not the pages themselves, so the frames' page
    // pointers stay valid.
    registry.atlases[folder] = std::move(atlas);
    return true;
}

void Sprites::UnloadAtlas(const std::string& folder) {
    Registry& registry = Get();
    auto it = registry.atlases.find(folder);
    if (it == registry.atlases.end()) {
        return;
    }
    // Sprites and queue entries go before the pages they point to. Pointers from Find, and each
    // SpriteRef to these sprites, must not be used afterwards.
    for (auto& name : it->second.names) {
        registry.sprites.erase(name);
    }
    for (auto& page : it->second.pages) {
        std::erase(registry.waiting, page.get());
    }
    registry.atlases.erase(it);
}

void Sprites::ReleasePages(const std::string& folder) {
    if (auto it = Get().atlases.find(folder); it != Get().atlases.end()) {
        for (auto& page : it->second.pages) {
            page->texture.reset();
        }
    }
}

const Sprite* Sprites::Find(const std::string& name) {
    Registry& registry = Get();
    auto it = registry.sprites.find(name);
    return it == registry.sprites.end() ? nullptr : &it->second;
}

bool Sprites::IsLoaded(const std::string& folder) {
    return Get().atlases.count(folder) != 0;
}

std::vector<std::string> Sprites::LoadedAtlases() {
    std::vector<std::string> names;
    for (auto& [name, atlas] : Get().atlases) {
        names.push_back(name);
    }
    return names;
}

void Sprites::Clear() {
    Get().sprites.clear();
    Get().waiting.clear();
    Get().atlases.clear();
}

bool Codec<SpriteRef>::Read(const YAML::Node& yaml, LoadContext& context, SpriteRef& out) {
    std::string name;
    if (!ReadScalar(yaml, context, name)) {
        return false;
    }
    out.name = name;
    if (name.empty() || name == "~" || name == "null") {
        out.sprite = nullptr;
        return true;
    }
    // The lookup is done once, here, so the atlas has to be loaded before the setting is read.
    out.sprite = Sprites::Find(name);
    if (!out.sprite) {
        context.Error(yaml, "no picture '" + name + "'");
        return false;
    }
    return true;
}

}  // namespace Tolvo::Engine
