#pragma once
// A loaded scene as text: every object with its flags and local transform, every component
// with each of its declared fields' values (references as paths). Two loads that give the
// same text built the same scene; tests compare scene files this way.
#include <string>

namespace pw {

class Scene;

std::string DumpScene(const Scene& scene);

}  // namespace pw
