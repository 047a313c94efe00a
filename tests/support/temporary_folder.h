// A fresh folder that is removed, with all it holds, when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

class TemporaryFolder {
public:
    TemporaryFolder() {
        if (mkdtemp(mPath.data()) == nullptr) {
            throw std::runtime_error("cannot make " + mPath);
        }
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return mPath; }

    // Makes the folders on the way too, and returns the file's full path.
    std::string write(const std::string& name, std::string_view content) const {
        const std::filesystem::path file = mPath + "/" + name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

private:
    std::string mPath = std::filesystem::temp_directory_path() / "hmi-test-XXXXXX";
};
