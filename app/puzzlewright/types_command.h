#pragma once

namespace pw {

// `puzzlewright types [--markdown]`: the catalogue of every registered component with its
// fields, events, operations and data checks (docs/components.md is its --markdown form).
int RunTypesCommand(int argc, char** argv);

}  // namespace pw
