// Compiles the catalogues into the text table and the header of its ids.

#include "sim/board/file_root.h"
#include "tools/text_compiler/table_writer.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// An unchanged file keeps its time, so that nothing is recompiled for it.
void writeIfChanged(const std::string& path, const std::string& content) {
    // A file that does not exist reads as empty. It therefore differs from the generated text,
    // which is never empty, and gets written.
    std::ostringstream old;
    old << std::ifstream(path).rdbuf();
    if (old.str() != content && !(std::ofstream(path) << content << std::flush)) {
        throw std::runtime_error("cannot write " + path);
    }
}

// Typesetting goes on after errors in the catalogues, so one run reports both kinds. The two
// outputs are written only when there are no errors at all; otherwise the files of the last good
// run stay as they are.
void compile(const std::string& catalogues, const std::string& output, texts::Errors& errors) {
    texts::Typesetter typesetter;
    std::vector<texts::TypesetMessage> messages;
    for (const texts::Message& message : texts::readCatalogues(catalogues, errors)) {
        // A message without a field has already been reported and has no size to be set to.
        if (!message.field.name.empty()) {
            messages.push_back(typesetter.set(message, errors));
        }
    }
    if (errors.empty()) {
        const texts::PackedTable table = texts::pack(messages);
        writeIfChanged(output + "/text_ids.h", texts::idsHeader(table));
        writeIfChanged(output + "/text_table.cpp", texts::tableSource(table));
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 3) {
        std::cerr << "Usage: text_compiler CATALOGUE_FOLDER BOARD_ROOT OUTPUT_FOLDER\n";
        return 2;
    }
    texts::Errors errors;
    try {
        // Has to precede compile(), whose typesetter expects the linked fonts to be open as soon
        // as it is constructed.
        sim::setBoardRoot(arguments[1]);
        compile(arguments[0], arguments[2], errors);
    } catch (const std::exception& error) {
        // An exception joins the errors collected before it, so those are still printed.
        errors.emplace_back(error.what());
    }
    for (const std::string& error : errors) {
        std::cerr << "error: " << error << '\n';
    }
    return errors.empty() ? 0 : 1;
}
