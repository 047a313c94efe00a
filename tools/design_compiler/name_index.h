// Collects what each animation name drives, and sorts the names into the engine's index.
#pragma once

#include "tools/design_compiler/tables.h"

namespace design {

// The number of the next row of a table, which the engine holds in 16 bits.
i16 rowNumber(std::size_t rows);

template <typename Row>
i16 appendRow(std::vector<Row>& table, Row row) {
    table.push_back(std::move(row));
    return rowNumber(table.size() - 1);
}

class NameIndex {
public:
    void link(const std::string& name, const Node& user, gfxFunctionType type, i16 function);
    // Adds the scene's declared names and controls, and fills the tables of names and links.
    void finish(const Scene& scene, Tables& tables);

private:
    struct Entry {
        std::vector<gfxLink> links;
        bool takesText = false;
    };

    void checkNames(const Control& control) const;

    std::map<std::string, Entry> mEntries; // ASCII sorts as the engine's wide names do
};

} // namespace design
