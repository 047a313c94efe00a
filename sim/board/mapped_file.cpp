/*
 * Maps a regular file read-only as a shared span of bytes, and unmaps it when the last holder lets
 * go.
 */
#include "platform/mapped_file.h"

#include "platform/files.h"

#include <sys/mman.h>
#include <sys/stat.h>

namespace platform {

MappedFile mapFile(std::string_view path) {
    using Bytes = std::span<const u8>;

    const File file = openFile(path);
    struct stat status {};
    if (file == nullptr || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode)) {
        return nullptr;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    // `mmap` refuses a length of 0, so an empty file gives an empty span, distinct from the null
    // of a failure.
    if (size == 0) {
        return std::make_shared<const Bytes>();
    }
    void* memory = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fileno(file.get()), 0);
    if (memory == MAP_FAILED) {
        return nullptr;
    }
    // The mapping stays valid after `file` is closed on return.
    return {new Bytes(static_cast<const u8*>(memory), size), [memory, size](const Bytes* bytes) {
                munmap(memory, size);
                delete bytes;
            }};
}

} // namespace platform
