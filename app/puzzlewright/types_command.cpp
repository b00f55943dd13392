/*
 * Prints the component catalogue to stdout as plain text or Markdown, with exit code 2 for a bad
 * command line.
 */
#include "types_command.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/scene/component_catalogue.h"
#include "platform/scene/engine.h"

namespace pw {

int RunTypesCommand(int argc, char** argv) {
    CLI::App app{"List every component scene data can use, with its fields, events and operations"};
    // Set by hand because the first argument passed in is the word "types", not the program's
    // name.
    app.name("puzzlewright types");
    bool markdown = false;
    app.add_flag("--markdown", markdown, "Write the catalogue as docs/components.md holds it");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "puzzlewright types: " << e.what() << "\n\n" << app.help();
        return 2;
    }
    Engine engine;  // components are made to read their defaults
    std::cout << ComponentCatalogue(markdown ? CatalogueFormat::Markdown : CatalogueFormat::Text);
    // The stream's state is the result, so output that could not be written gives 1.
    return std::cout ? 0 : 1;
}

}  // namespace pw
