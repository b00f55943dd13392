#pragma once
// Names of an enum's values for scene data: specialise with
//   template <> struct EnumNames<Ease> {
//       static constexpr std::pair<std::string_view, Ease> values[] = {{"Linear", Ease::Linear}};
//   };
#include <string_view>
#include <utility>

namespace pw {

template <class E>
struct EnumNames;

}  // namespace pw
