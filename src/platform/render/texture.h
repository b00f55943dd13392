#pragma once
// Textures and sprites by resource path ("Sprites/Coin"). Only the size is read here (from
// a PNG header); the frontend loads the pixels.
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/math.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/field_doc.h"

namespace pw {

struct Texture {
    std::string path;
    int width = 0;
    int height = 0;

    // Shared per engine; nullptr (with an error logged) when the resource is missing.
    static std::shared_ptr<Texture> Load(std::string_view path);
};

// A rectangle of a texture, drawn at pixelsPerUnit pixels per world unit.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    float x = 0, y = 0, width = 0, height = 0;  // pixels
    float pixelsPerUnit = 100;

    Vector2 size() const { return {width, height}; }
    // The whole texture as a sprite; nullptr when the texture is missing.
    static std::shared_ptr<Sprite> Load(std::string_view path);
};

using TexturePtr = std::shared_ptr<Texture>;
using SpritePtr = std::shared_ptr<Sprite>;

// Width and height from the bytes of a PNG file; false when it is not one.
bool ReadPngSize(std::string_view bytes, int& width, int& height);

// Scene data names them as {"asset": "Sprites/Coin"}.
void ReadField(const DataNode& n, SpritePtr& out, LoadContext& ctx);
void ReadField(const DataNode& n, TexturePtr& out, LoadContext& ctx);
template <>
struct FieldDoc<SpritePtr> {
    static std::string Type(ValueTypeDocs&) { return "asset"; }
    static std::string Value(const SpritePtr& v) {
        return v && v->texture ? FieldDoc<AssetPath>::Value(AssetPath{v->texture->path}) : "null";
    }
};

}  // namespace pw
