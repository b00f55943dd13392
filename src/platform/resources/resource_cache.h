#pragma once
// Loaded resources of one kind, kept for the run of an engine so that each file is read
// once: materials, textures, sprites, audio clips.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/engine.h"

namespace pw {

template <class T>
class ResourceCache final : public EngineService {
public:
    explicit ResourceCache(Engine&) {}

    // The resource loaded earlier under `path`, else `load(path)`, kept when not null.
    // Without an engine nothing is kept.
    template <class Load>
    static std::shared_ptr<T> GetOrLoad(std::string_view path, Load&& load) {
        ResourceCache* cache =
            Engine::Exists() ? &Engine::Current().Service<ResourceCache<T>>() : nullptr;
        const std::string key(path);
        if (cache) {
            auto it = cache->byPath_.find(key);
            if (it != cache->byPath_.end()) return it->second;
        }
        std::shared_ptr<T> loaded = load(key);
        if (cache && loaded) cache->byPath_.emplace(key, loaded);
        return loaded;
    }

private:
    std::unordered_map<std::string, std::shared_ptr<T>> byPath_;
};

}  // namespace pw
