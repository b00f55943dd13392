#include "core/game_info.h"
#include "platform/log/log.h"

int main() {
    pw::Log::Info(std::string(pw::kGameName) + " " + std::string(pw::GameVersion()));
    return 0;
}
