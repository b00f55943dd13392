#pragma once
// Plays a replay (replay.h) into an engine: its events are fed to the input in the Input
// phase of their frames, so components see them like touches.
//
//   ReplayPlayer player;
//   if (!player.LoadFile("replays/Lvl12.solve.json")) { for (auto& e : player.errors()) ... }
//   player.Attach(engine);
//   while (!player.finished()) player.Step(1 / 60.f);
//
// Drive the run with Step (not engine.Step) so that a "resume" can end a "pause": while
// the app is paused the engine runs no frames and the player counts its frames itself.
// A point on an object that cannot be resolved (no such object, no main camera) logs an
// error naming the file and JSON path, skips that event and marks the run failed().
#include <memory>
#include <string>
#include <vector>

#include "platform/input/replay.h"

namespace pw {

class Engine;

class ReplayPlayer {
public:
    ReplayPlayer();
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // False with errors() filled when the file is missing or broken.
    bool LoadFile(const std::string& path);
    bool LoadText(std::string_view file, std::string_view text);
    const std::vector<std::string>& errors() const;
    const Replay& replay() const;

    // Starts playing into the engine from its next frame (frame 0 of the replay).
    void Attach(Engine& engine);
    // Runs one frame of dt seconds.
    void Step(float dt);
    // Steps until finished (or maxFrames frames).
    void Run(float dt, int maxFrames = 1000000);

    // Replaces the replay with itself minus its last gesture (replay_gestures.h); false
    // when it has none.
    bool DropLastGesture();

    // The next frame to run, counted from 0.
    int frame() const;
    // The replay frame the engine is in (its input ran this step); -1 before the first.
    int currentFrame() const { return frame() - 1; }
    // The replay's own last frame: "end" when given, else the last frame of its last event.
    int lastFrame() const;
    // Every event ran and the last frame is over.
    bool finished() const;
    // An event could not be played (see the log).
    bool failed() const;

private:
    struct State;
    bool Prepare();
    std::shared_ptr<State> state_;
};

}  // namespace pw
