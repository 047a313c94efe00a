// A design as the rows that the engine interprets.
#pragma once

#include "display/engine/design_tables.h"
#include "tools/design_compiler/pictures.h"
#include "tools/design_compiler/scene.h"

namespace design {

// The rows that hold texts have types of their own here.
struct AnimationRow {
    std::string name;
    i16 firstLink;
    i16 linkCount;
};

struct LabelRow {
    std::string text; // UTF-8
    i16 font;
    gfxRect box;
};

struct StringRow {
    u32 code;
    u8 flags;
    i16 cursor;
};

struct Tables {
    std::vector<gfxDynamicObject> dynamicObjects;
    std::vector<gfxStaticObjectConstants> staticConstants;
    std::vector<gfxStaticObject> staticObjects;
    std::vector<gfxObjectRef> children;
    std::vector<gfxObjectRef> sequence;

    std::vector<AnimationRow> animations;
    std::vector<gfxLink> links;
    std::vector<gfxFunction> functions;
    std::vector<std::vector<Routing>> whenFunctions;

    std::vector<gfxState> states;
    std::vector<gfxBaseTransform> baseTransforms;
    std::vector<gfxOffsetTransform> offsetTransforms;
    std::vector<gfxDeckCard> cards;
    std::vector<gfxCustomRecord> integers;
    std::vector<gfxCustomRecord> floats;
    std::vector<StringRow> strings;

    std::vector<gfxRectangle> rectangles;
    std::vector<gfxClip> clips;
    std::vector<gfxBrush> brushes;
    std::vector<LabelRow> labels;
    std::vector<gfxTextIo> textIos;
    std::vector<Picture> rasters;
    std::vector<i16> imageObjects; // the raster of each
};

// Throws DesignError.
Tables compile(const Scene& scene, const SymbolLibrary& symbols);

// C++ that defines everything in design_tables.h. `pictureFolder` is a path on the board.
std::string tablesSource(const Tables& tables, const std::string& pictureFolder);

} // namespace design
