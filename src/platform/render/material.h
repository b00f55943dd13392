#pragma once
// Materials: named property bags that renderers point at. Colours ("_BaseColor"), textures
// ("_BaseMap", by resource path), floats and vectors. Loaded from
// assets/materials/<name>.json by resource path ("materials/Red") and shared: a renderer's
// own copy is a new material with a new identity.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/field_codec.h"

namespace pw {

// A four-component shader vector.
struct MaterialVector {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const MaterialVector&) const = default;
};

class Material {
public:
    static constexpr std::string_view kBaseColor = "_BaseColor";
    static constexpr std::string_view kBaseMap = "_BaseMap";

    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}

    std::string name;
    std::string shader = "Lit";
    // The resource path it was loaded from ("" for made or copied materials).
    std::string path;

    // Unset colours read as white, unset floats as 0, unset textures as "".
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color c);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float v);
    MaterialVector GetVector(std::string_view property) const;
    void SetVector(std::string_view property, MaterialVector v);
    AssetPath GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, AssetPath texture);
    bool HasProperty(std::string_view property) const;

    Color color() const { return GetColor(kBaseColor); }
    void SetColor(Color c) { SetColor(kBaseColor, c); }
    AssetPath mainTexture() const { return GetTexture(kBaseMap); }
    void SetMainTexture(AssetPath t) { SetTexture(kBaseMap, std::move(t)); }

    // Bumped by every change, so a frontend can tell when to upload again.
    uint64_t version() const { return version_; }

    // A new material with the same properties, named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;

    // The material at a resource path, shared by everyone who loads it in this engine; null
    // (with an error logged) when missing or broken.
    static std::shared_ptr<Material> Load(std::string_view path);
    // Reads a material file's text; nullopt with `error` set when it is broken.
    static std::optional<Material> Parse(std::string_view text, std::string* error);

    const std::vector<std::pair<std::string, Color>>& colors() const { return colors_; }
    const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }
    const std::vector<std::pair<std::string, MaterialVector>>& vectors() const { return vectors_; }
    const std::vector<std::pair<std::string, AssetPath>>& textures() const { return textures_; }

private:
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, MaterialVector>> vectors_;
    std::vector<std::pair<std::string, AssetPath>> textures_;
    uint64_t version_ = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

// Scene data names a material as {"asset": "materials/Red"} (or a plain string).
void ReadField(const DataNode& n, MaterialPtr& out, LoadContext& ctx);

}  // namespace pw
