// Draws the pictures of the end-of-line test into the board's root folder.
#include "design/test_pictures.h"
#include "tools/design_compiler/files.h"
#include "tools/design_compiler/renderer.h"

#include <cstdio>
#include <cstdlib>

// The handler belongs to the whole function, so the first exception ends the run with a failure.
// Pictures that were handled before it stay in the root folder.
int main(int argc, char** argv) try {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: test_pictures ROOT\n");
        return EXIT_FAILURE;
    }
    for (const EolScreenRow& screen : stHmiEolScreenTbl) {
        const design::Drawing drawing = design::testPicture(screen.id);
        // Each picture is as large as its drawing's area. The row's path is passed to the
        // rendering and, appended to the root as it stands, also names the output.
        const design::Rendering rendering(screen.path, drawing.document(design::Variant::Standard),
                                          drawing.area().width, drawing.area().height);
        design::updateFile(std::string(argv[1]) + screen.path, rendering.png());
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "test_pictures: %s\n", error.what());
    return EXIT_FAILURE;
}
