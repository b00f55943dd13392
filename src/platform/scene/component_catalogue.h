#pragma once
// The catalogue of everything scene data can use, read from the registry itself: every
// registered type with its fields (kind and default), events, operations and data checks,
// and the enums and records those fields name.
#include <string>
#include <vector>

namespace pw {

struct TypeInfo;

enum class CatalogueFormat { Text, Markdown };

// Needs a running engine: it makes one component of each type to read the defaults.
std::string ComponentCatalogue(CatalogueFormat format);

// Declarations that break inheritance: a type whose class derives from another registered
// type without naming it as its base, or a field listed again on a subclass instead of being
// inherited from the registered class that holds it. One line each; empty when sound.
std::vector<std::string> CatalogueInheritanceFaults();

}  // namespace pw
