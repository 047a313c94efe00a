// The program that compiles one design. It is linked with that design's sources.
#include "tools/design_compiler/files.h"
#include "tools/design_compiler/tables.h"

#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

namespace {

// The pictures path serves twice: joined to the root it is where the files are written, and alone
// it is the path that the tables name on the board.
struct Options {
    std::string tables;
    std::string root;
    std::string pictures;
    std::vector<std::string> symbols;
};

void run(const Options& options) {
    design::Design design;
    design::describe(design);
    const design::SymbolLibrary symbols({options.symbols.begin(), options.symbols.end()});
    const design::Tables tables = design::compile(design.scene(), symbols);
    // Everything that can be wrong in the design up to compile() throws before a file is touched.
    // The pictures come before the tables, so a picture that fails to render leaves the old tables
    // file as it was.
    design::writePictures(tables.rasters, std::filesystem::path(options.root) / options.pictures);
    design::updateFile(options.tables, design::tablesSource(tables, options.pictures));
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Compiles a design into the engine's tables and picture files.");
    app.add_option("--tables", options.tables, "C++ file to write")->required();
    app.add_option("--root", options.root, "The board's root folder")->required();
    app.add_option("--pictures", options.pictures, "The design's own folder in the root")
        ->required();
    app.add_option("--symbols", options.symbols, "Folders of SVG files, in the order of search");
    // The macro handles a parse error itself and returns from main, so the handler below sees what
    // run() throws.
    CLI11_PARSE(app, argc, argv);
    run(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "design error: %s\n", error.what());
    return EXIT_FAILURE;
}
