// A copy of the build's flash image that a test can damage.
#pragma once

#include "sim/board/file_root.h"
#include "tests/support/temporary_folder.h"

#include <sstream>

class FlashCopy {
public:
    FlashCopy() {
        std::ostringstream image;
        image << std::ifstream(sim::boardRoot() + "/dev/fs0", std::ios::binary).rdbuf();
        bytes = image.str();
        sim::setBoardRoot(mRoot.path());
    }

    // Until then the board has no flash device, and it never has another file.
    void install() const { mRoot.write("dev/fs0", bytes); }

    std::string bytes;

private:
    TemporaryFolder mRoot;
};
