#pragma once
// Writing a level's replays from its solver's moves: each family turns a move into replay
// events; the test compares the result with the shipped file, and rewrites the file
// instead when PW_WRITE_REPLAYS is set (after a level changed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pw {

// {"object": "Path", "offset": [dx, dy]}
inline std::string ObjectPoint(const std::string& path, int dx = 0, int dy = 0) {
    std::string s = "{ \"object\": \"" + path + "\"";
    if (dx != 0 || dy != 0)
        s += ", \"offset\": [" + std::to_string(dx) + ", " + std::to_string(dy) + "]";
    return s + " }";
}

class ReplayText {
public:
    explicit ReplayText(std::string scene) : scene_(std::move(scene)) {}
    void Add(int frame, const std::string& rest) {
        events_.push_back("{ \"frame\": " + std::to_string(frame) + ", " + rest + " }");
        end_ = std::max(end_, frame);
    }
    std::string Text(int tail) const {
        std::ostringstream out;
        out << "{ \"scene\": \"" << scene_ << "\",\n  \"events\": [\n";
        for (size_t i = 0; i < events_.size(); ++i)
            out << "    " << events_[i] << (i + 1 < events_.size() ? ",\n" : " ],\n");
        out << "  \"end\": " << end_ + tail << " }\n";
        return out.str();
    }

private:
    std::string scene_;
    std::vector<std::string> events_;
    int end_ = 0;
};

// The shipped replays/<file> must equal `text` (or is rewritten with PW_WRITE_REPLAYS).
inline void ExpectShippedReplay(const std::string& file, const std::string& text) {
    const std::string path = std::string(PW_SOURCE_DIR) + "/replays/" + file;
    if (std::getenv("PW_WRITE_REPLAYS")) {
        std::ofstream(path) << text;
        return;
    }
    std::ifstream in(path);
    std::stringstream shipped;
    shipped << in.rdbuf();
    EXPECT_EQ(shipped.str(), text)
        << path << " is not the solver's replay; rerun with PW_WRITE_REPLAYS=1";
}

}  // namespace pw
