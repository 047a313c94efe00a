/*
 * Loads a whole part number file into memory and splits it there into options, keeping the values
 * of two known keys. The size comes from seeking to the end, and each failure is printed and
 * returned as its own kind of result or as CannotRead. Read means that the file was read, not that
 * it held either number.
 */
#include "infrastructure/sbus/part_numbers.h"

#include "platform/files.h"

#include <cstdlib>
#include <new>

using sbus::PartNumberResult;

namespace {

constexpr std::size_t kLongestPartNumber = 126;

// getsubopt moves text past each option and writes terminators into it, so the buffer must be
// writable. Unknown keys give -1 and are skipped, as are empty values; of a repeated key the last
// value wins. From "sw_part_number=AB,rom_part_number=" software becomes AB and rom stays as it
// was.
void parseOptions(char* text, sbus::PartNumbers& numbers) {
    char softwareKey[] = "sw_part_number";
    char romKey[] = "rom_part_number";
    // The null ends the list for getsubopt. The keys stand in the order of targets, because the
    // returned index is used for both.
    const std::array<char*, 3> keys{softwareKey, romKey, nullptr};
    const std::array targets{&numbers.software, &numbers.rom};

    while (*text != '\0') {
        char* value = nullptr;
        const int key = getsubopt(&text, keys.data(), &value);
        if (key >= 0 && value != nullptr && *value != '\0') {
            *targets[key] = std::string_view(value).substr(0, kLongestPartNumber);
        }
    }
}

PartNumberResult readError() {
    std::puts("get_part_numbers_from_file: read error");
    return PartNumberResult::CannotRead;
}

} // namespace

PartNumberResult get_part_numbers_from_file(const char* path, sbus::PartNumbers& numbers) {
    if (path == nullptr) {
        return PartNumberResult::NoPath;
    }
    const platform::File file = platform::openFile(path);
    if (!file) {
        std::printf("get_part_numbers_from_file: Can't open file %s\n", path);
        return PartNumberResult::CannotOpen;
    }

    const long end = std::fseek(file.get(), 0, SEEK_END) == 0 ? std::ftell(file.get()) : -1;
    if (end < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) {
        return readError();
    }
    const auto size = static_cast<std::size_t>(end);
    // The extra zeroed byte ends the text for parseOptions. An empty file thus yields an empty
    // string and the result Read.
    const std::unique_ptr<char[]> text(new (std::nothrow) char[size + 1]());
    if (!text) {
        std::printf("get_part_numbers_from_file: couldn't malloc %zu bytes\n", size);
        return PartNumberResult::CannotRead;
    }
    if (std::fread(text.get(), 1, size, file.get()) != size) {
        return readError();
    }
    parseOptions(text.get(), numbers);
    return PartNumberResult::Read;
}
