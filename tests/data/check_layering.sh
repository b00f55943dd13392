#!/bin/sh
# The layers of the house: libraries only through the platform, SDL and GL only in the
# backend, the platform never reaching into the game, core never into the level flow or
# the language layer. Prints each offending include and fails on any.
cd "$1" || exit 2
bad=0
report() { [ -n "$2" ] && { echo "$1:"; echo "$2"; bad=1; }; }
report "library headers outside src/platform" \
  "$(grep -rnE '#include *[<"](SDL|GL/|epoxy|btBullet|bullet/|box2d|nlohmann|rapidjson)' src app \
       --include='*.h' --include='*.cpp' | grep -v '^src/platform/')"
report "SDL or GL outside the backend" \
  "$(grep -rnE '#include *[<"](SDL|GL/|epoxy)' src app --include='*.h' --include='*.cpp' |
       grep -v '^src/platform/backend/')"
report "platform including game code" \
  "$(grep -rnE '#include "[a-z_]+/' src/platform --include='*.h' --include='*.cpp' |
       grep -vE '#include "platform/')"
report "core including the level flow or localization" \
  "$(grep -rnE '#include "(levels|localization)/' src/core --include='*.h' --include='*.cpp')"
report "localization including the level flow" \
  "$(grep -rnE '#include "levels/' src/localization --include='*.h' --include='*.cpp')"
exit $bad
