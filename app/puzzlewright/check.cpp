/*
 * Loads each scene of the build list and each template under the assets folder, and gathers what
 * is wrong with them into one error list. Scenes that load without errors also go through the
 * camera, component and level proof checks. The raw text of scenes and templates is collected on
 * the way and handed to the asset checks at the end, which therefore must run after both loops.
 * Errors and warnings go to stderr, proofs and the closing count to stdout. Only errors affect the
 * exit code once the build list is read.
 */
#include "check.h"

#include <filesystem>
#include <iostream>

#include "assets_location.h"
#include "level_proofs.h"
#include "platform/log/printable.h"
#include "platform/resources/asset_checks.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_checks.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_shape_checks.h"

namespace pw {

int RunCheck(const std::string& given, const std::string& replays) {
    const AssetsFolder found = FindAssets(given);
    if (found.path.empty()) {
        std::cerr << "check: " << DescribeAssets(found) << "\n";
        return 2;
    }
    const std::string& assets = found.path;
    const std::string replaysDir = replays.empty() ? DefaultReplaysDir(assets) : replays;
    // Set before the build list, scenes and templates are read, since file names such as
    // "scenes/NAME.json" are given relative to this root.
    Resources::SetRoot(assets);
    Engine engine;
    std::vector<LoadError> errors;
    SceneManager& sm = engine.sceneManager();
    if (!sm.LoadBuildList()) {
        std::cerr << "check: " << assets << "/build.json could not be read\n";
        return 1;
    }
    AssetCheckInput input;
    input.buildScenes = sm.buildList();
    for (int i = 0; i < sm.sceneCountInBuildSettings(); ++i) {
        const std::string& name = sm.buildList()[i];
        SceneLoadResult r = SceneLoader::FromBuild(name, i);
        errors.insert(errors.end(), r.errors.begin(), r.errors.end());
        std::string file = "scenes/" + name + ".json";
        // Further checks need a scene that loaded cleanly; on a half-loaded one they could report
        // mere consequences of the load errors.
        if (r.scene && r.errors.empty()) {
            if (auto camera = CheckMainCamera(file, *r.scene)) errors.push_back(*camera);
            CheckReport report = RunComponentChecks(*r.scene);
            for (auto& e : report.errors())
                errors.push_back({file, e.object, e.component + ": " + e.message});
            for (auto& p : report.proofs())
                std::cout << file << ": " << p.object << ": proven: " << p.component << ": "
                          << p.message << "\n";
            for (auto& w : report.warnings())
                std::cerr << Printable(file + ": " + w.object + ": warning: " + w.component + ": " +
                                       w.message)
                          << "\n";
            // Comes after the component checks because their report may already hold the proof of
            // this level.
            CheckLevelProof(*r.scene, file, report, replaysDir, errors);
        }
        // Collected even when the scene failed to load, so the asset checks still see its text.
        if (auto text = Resources::ReadFile(file)) input.dataFiles.emplace_back(file, *text);
    }
    int templates = 0;
    const std::filesystem::path root = std::filesystem::path(assets) / "templates";
    std::error_code ec;
    // A build without a templates folder is accepted and counts 0 templates.
    if (std::filesystem::is_directory(root, ec)) {
        std::vector<std::filesystem::path> files;
        for (auto& entry : std::filesystem::recursive_directory_iterator(root, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                files.push_back(entry.path());
        // Directory iteration has no fixed order; sorting keeps the output the same from run to
        // run.
        std::sort(files.begin(), files.end());
        for (auto& path : files) {
            // Templates are named by their path below the root without the extension:
            // templates/ui/button.json becomes "ui/button".
            std::string rel =
                std::filesystem::relative(path, root).replace_extension().generic_string();
            auto e = CheckTemplate(rel);
            errors.insert(errors.end(), e.begin(), e.end());
            if (auto text = Resources::ReadFile("templates/" + rel + ".json"))
                input.dataFiles.emplace_back("templates/" + rel + ".json", *text);
            ++templates;
        }
    }
    auto more = AssetChecks::RunAll(input);
    errors.insert(errors.end(), more.begin(), more.end());
    for (auto& e : errors) std::cerr << Printable(e.text()) << "\n";
    std::cout << "check: " << sm.sceneCountInBuildSettings() << " scenes, " << templates
              << " templates, " << errors.size() << (errors.size() == 1 ? " error" : " errors")
              << "\n";
    return errors.empty() ? 0 : 1;
}

}  // namespace pw
