/*
 * Loads textures and sprites by resource path through a cache, and reads both from scene data.
 * Sprite::Load builds on Texture::Load, and the two ReadField overloads share ReadAsset, which
 * checks that the resource exists before loading so that the error can point at its node in the
 * data.
 */
#include "platform/render/texture.h"

#include <unordered_map>

#include "platform/log/log.h"
#include "platform/resources/resource_cache.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"

namespace pw {

namespace {
// Reads four bytes, most significant first; the caller makes sure they exist. The uint8_t cast
// keeps bytes of 0x80 and up from being sign-extended into the higher bits.
uint32_t BigEndian(std::string_view b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
           (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}
}  // namespace

bool ReadPngSize(std::string_view bytes, int& width, int& height) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // A PNG opens with 8 signature bytes, then the IHDR chunk's length and type (4 each), so width
    // is at 16, height at 20, and 24 bytes are needed.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
        return false;
    const uint32_t w = BigEndian(bytes, 16), h = BigEndian(bytes, 20);
    // The limit of 65536 a side keeps the int casts in range. The outputs are not written on
    // failure.
    if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    return ResourceCache<Texture>::GetOrLoad(path, [](const std::string& p) -> TexturePtr {
        auto file = Resources::Locate(p);
        if (!file) {
            Log::Error("Texture not found: " + p);
            return nullptr;
        }
        auto t = std::make_shared<Texture>();
        t->path = p;
        // A missing size is only a warning: the texture is still returned, 0 by 0, and a sprite
        // made from it has zero size too.
        if (auto bytes = Resources::ReadFile(*file);
            !bytes || !ReadPngSize(*bytes, t->width, t->height))
            Log::Warning("Texture " + p + " has no readable size");
        return t;
    });
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
    return ResourceCache<Sprite>::GetOrLoad(path, [](const std::string& p) -> SpritePtr {
        auto tex = Texture::Load(p);
        if (!tex) return nullptr;
        auto s = std::make_shared<Sprite>();
        // "Sprites/Coin" gives the name "Coin"; a path without a slash is used whole.
        auto slash = tex->path.find_last_of('/');
        s->name = slash == std::string::npos ? tex->path : tex->path.substr(slash + 1);
        s->texture = tex;
        s->width = static_cast<float>(tex->width);
        s->height = static_cast<float>(tex->height);
        return s;
    });
}

namespace {
// Null clears the field, while an empty path or a missing resource leaves its present value in
// place.
template <class T>
void ReadAsset(const DataNode& n, std::shared_ptr<T>& out, LoadContext& ctx, const char* kind) {
    if (n.kind() == DataNode::Kind::Null) {
        out.reset();
        return;
    }
    AssetPath path;
    ReadField(n, path, ctx);
    if (path.empty()) return;
    if (!Resources::Exists(path.path)) {
        ctx.Error(n, std::string(kind) + " '" + path.path + "' not found");
        return;
    }
    out = T::Load(path.path);
}
}  // namespace

void ReadField(const DataNode& n, SpritePtr& out, LoadContext& ctx) {
    ReadAsset(n, out, ctx, "sprite");
}
void ReadField(const DataNode& n, TexturePtr& out, LoadContext& ctx) {
    ReadAsset(n, out, ctx, "texture");
}

}  // namespace pw
