#pragma once
// Small value types shared by the tween manager and its users.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/field_codec.h"
#include "platform/scene/object.h"

namespace pw {

// How a looping tween starts its next loop.
enum class LoopType : uint8_t {
    Restart,  // jumps back to the start value
    Yoyo,     // runs back to the start, then forward again
};

// How a rotation tween reaches its end value.
enum class RotateMode {
    Fast,           // each Euler angle the shortest way round; never beyond 360
    FastBeyond360,  // the Euler angles as given, so 0 -> 720 turns twice
    WorldAxisAdd,   // adds the angles about the world axes (always relative)
    LocalAxisAdd,   // adds the angles about the object's own axes (always relative)
};

template <>
struct EnumNames<LoopType> {
    static constexpr std::pair<std::string_view, LoopType> values[] = {
        {"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}};
};
template <>
struct EnumNames<RotateMode> {
    static constexpr std::pair<std::string_view, RotateMode> values[] = {
        {"Fast", RotateMode::Fast},
        {"FastBeyond360", RotateMode::FastBeyond360},
        {"WorldAxisAdd", RotateMode::WorldAxisAdd},
        {"LocalAxisAdd", RotateMode::LocalAxisAdd}};
};

// What tweens are grouped by for killing: nothing, a number, a text, or a scene object
// (usually the component that started them).
class TweenId {
public:
    TweenId() = default;
    TweenId(int64_t number) : kind_(Kind::Number), number_(number) {}
    TweenId(int number) : TweenId(static_cast<int64_t>(number)) {}
    TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    TweenId(const char* text) : TweenId(std::string(text)) {}
    TweenId(const Object* object) {
        if (object) {
            kind_ = Kind::Object;
            object_ = object->id();
        }
    }
    bool empty() const { return kind_ == Kind::None; }
    bool isObject() const { return kind_ == Kind::Object; }
    ObjectTable::Id objectId() const { return object_; }
    bool operator==(const TweenId& o) const {
        if (kind_ != o.kind_) return false;
        switch (kind_) {
            case Kind::None:
                return true;
            case Kind::Number:
                return number_ == o.number_;
            case Kind::Text:
                return text_ == o.text_;
            case Kind::Object:
                return object_ == o.object_;
        }
        return false;
    }

private:
    enum class Kind : uint8_t { None, Number, Text, Object };
    Kind kind_ = Kind::None;
    int64_t number_ = 0;
    std::string text_;
    ObjectTable::Id object_;
};

}  // namespace pw
