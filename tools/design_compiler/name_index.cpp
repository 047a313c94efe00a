/*
 * Builds the engine's index of names in two phases. link() gathers, under each name, the functions
 * it drives, in a map that keeps the names sorted. finish() then adds the declared names and the
 * controls, checks the names the controls use, and writes the map out in order. Each animation row
 * refers to an unbroken run of rows in the table of links, so names and links have to be written
 * in the same pass.
 */
#include "tools/design_compiler/name_index.h"

#include "tools/design_compiler/design_error.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace design {
namespace {

bool isWellFormed(const std::string& name) {
    return !name.empty() && std::ranges::all_of(name, [](unsigned char character) {
        return std::isalnum(character) != 0 || character == '_';
    });
}

bool isBuiltin(const std::string& name) { return name.starts_with("gfx"); }

} // namespace

// Serves for row indexes and for counts: 32767 passes and 32768 throws, rather than wrapping to a
// negative number.
i16 rowNumber(std::size_t rows) {
    if (rows > static_cast<std::size_t>(std::numeric_limits<i16>::max())) {
        throw DesignError("a table has more rows than the engine can number");
    }
    return static_cast<i16>(rows);
}

void NameIndex::link(const std::string& name, const Node& user, gfxFunctionType type,
                     i16 function) {
    Entry& entry = mEntries[name];
    const bool takesText = type == gfxFunctionType::CustomString;
    // The first link settles whether a name stands for a text. An entry without links has only the
    // default flag, so it is not compared.
    if (!entry.links.empty() && entry.takesText != takesText) {
        user.fail(name + " is used both for a text and for a value");
    }
    entry.takesText = takesText;
    entry.links.push_back({gfxLinkKind::Function, function});
}

void NameIndex::finish(const Scene& scene, Tables& tables) {
    for (const std::string& name : scene.declared) {
        // A name that is already linked keeps its links. One that is only declared still gets a
        // row, with a link count of 0.
        mEntries.try_emplace(name);
    }
    for (const Control& control : scene.controls) {
        const i16 function = appendRow(tables.whenFunctions, control.steps);
        for (const std::string& trigger : control.triggers) {
            mEntries[trigger].links.push_back({gfxLinkKind::When, function});
        }
    }
    // This needs a loop of its own: a control may use a name that exists only as the trigger of a
    // later control.
    for (const Control& control : scene.controls) {
        checkNames(control);
    }
    for (const auto& [name, entry] : mEntries) {
        if (!isWellFormed(name)) {
            throw DesignError('"' + name + "\" is not a name of letters, digits and underscores");
        }
        // The row goes in before its links, so the size of the link table is the index of its
        // first one. With 5 links present and 2 to add, the row says 5 and 2, and the next name
        // starts at 7.
        appendRow(tables.animations,
                  {name, rowNumber(tables.links.size()), rowNumber(entry.links.size())});
        tables.links.insert(tables.links.end(), entry.links.begin(), entry.links.end());
    }
}

void NameIndex::checkNames(const Control& control) const {
    for (const Routing& step : control.steps) {
        std::vector<std::string> names = (step.condition + step.value).names;
        // A step may set a built-in name that the design lacks, but the names in its condition and
        // value are checked in any case.
        if (!isBuiltin(step.name)) {
            names.push_back(step.name);
        }
        for (const std::string& name : names) {
            if (!mEntries.contains(name)) {
                throw DesignError("a control uses " + name + ", which the design does not have");
            }
        }
    }
}

} // namespace design
