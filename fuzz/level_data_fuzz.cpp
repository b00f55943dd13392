// The hint and goal files on any bytes: both readers, and every entry asked for by id.
#include "levels/level_data.h"
#include "fuzz_setup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pw::fuzz::SetUpOnce();
    const std::string_view text = pw::fuzz::Text(data, size);
    const auto hints = pw::ParseHintsFile(text);
    const auto goals = pw::ParseGoalsFile(text);
    for (int id = -1; id <= static_cast<int>(hints.root.HintsData.size()); ++id)
        (void)pw::HintsAt(hints.root, id);
    for (int id = -1; id <= static_cast<int>(goals.root.GoalsData.size()); ++id)
        (void)pw::GoalAt(goals.root, id);
    return 0;
}
