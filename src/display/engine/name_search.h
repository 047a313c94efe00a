// Finding a row by its wide name in a sorted table. Nothing here keeps state, so any thread may use
// it.
#pragma once

#include "display/engine/design_tables.h"

#include <cwchar>

// The row's index, else kNoIndex.
template <typename Row>
i16 gfxSearchName(std::span<const Row> table, const wchar_t* name) {
    const auto before = [](const wchar_t* a, const wchar_t* b) { return std::wcscmp(a, b) < 0; };
    const auto row = std::ranges::lower_bound(table, name, before, &Row::name);
    const bool found = row != table.end() && std::wcscmp(row->name, name) == 0;
    return found ? static_cast<i16>(row - table.begin()) : kNoIndex;
}
