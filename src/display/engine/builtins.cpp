/*
 * Carries out the operations that a design triggers by routing values to reserved names. Most act
 * on the object whose id gfxSetObj stored last, while a few take an id as their value. Input that
 * needs several calls is kept between them: colour, font and error texts, the two halves of a
 * move, and the image whose file name is arriving. Operations that alter an object damage its old
 * area first and report the move or new shape afterwards. The table near the end ties names to
 * functions, and a row's position in it is the builtin's index.
 */
#include "display/engine/builtins.h"

#include "display/engine/custom_values.h"
#include "display/engine/damage.h"
#include "display/engine/display.h"
#include "display/engine/images/image_objects.h"
#include "display/engine/labels.h"
#include "display/engine/name_search.h"
#include "display/engine/object_tree.h"
#include "display/engine/raised_objects.h"
#include "display/engine/redraw.h"
#include "display/engine/routing.h"
#include "display/engine/utilities.h"
#include "display/hmi_rt/gfx_error.h"

#include <utility>

namespace {

// Gathers a routed text, dropping the characters that do not fit.
template <std::size_t MaxLength>
class TextCollector {
public:
    // The text once it has ended, else null. The next character starts a new one.
    const wchar_t* take(gfxAnimationValue value) {
        // The length drops back to 0 here, so the returned text is good only until the next
        // character overwrites it.
        if (value == 0) {
            mText[std::exchange(mLength, 0)] = L'\0';
            return mText.data();
        }
        // Stopping at MaxLength leaves the last element for the terminator: with 63, the array has
        // 64 elements and the 64th character is dropped.
        if (mLength < MaxLength) {
            mText[mLength++] = static_cast<wchar_t>(value);
        }
        return nullptr;
    }

private:
    std::array<wchar_t, MaxLength + 1> mText{};
    std::size_t mLength = 0;
};

constexpr std::size_t kMaxColourLength = 63;
constexpr std::size_t kMaxFontNameLength = 127;
constexpr i32 kFullPercent = 100;

// Kept as a design id and looked up at each use, so an id that names no object just makes the
// operations return false.
u32 selectedId = 0;
std::optional<i32> pendingDx;
std::optional<i32> pendingDy;
// Set from the first character of a file name until its closing 0, so that selecting another
// object midway does not split the text between two images.
const gfxFunction* pendingImage = nullptr;
TextCollector<kMaxColourLength> colourText;
TextCollector<kMaxFontNameLength> fontName;
constinit gfxTextBuffer errorText;

gfxObjectRef objectNamedBy(gfxAnimationValue designId) {
    return gfxFindObjectById(static_cast<u32>(designId));
}

// Runs `change` on the selected object, and redraws the object where it was and where it is.
template <typename Change>
bool changeSelected(Change change) {
    const gfxObjectRef object = gfxFindObjectById(selectedId);
    if (!object.exists()) {
        return false;
    }
    // Must come before the change, while the object still has its old place and look.
    gfxDamageObject(object);
    change(object);
    gfxObjectMoved(object);
    return true;
}

bool noEffect(gfxAnimationValue /*value*/) { return false; }

// Returns false because selecting alone alters nothing on the screen.
bool gfxSetObj(gfxAnimationValue designId) {
    selectedId = static_cast<u32>(designId);
    return false;
}

// Only the release counts as a change, which makes the caller update the display with what was
// held back.
bool gfxCacheOutput(gfxAnimationValue hold) {
    gfxOverrideUpdate = hold != 0;
    return !gfxOverrideUpdate;
}

bool gfxQuit(gfxAnimationValue /*value*/) {
    gfxCloseDisplay();
    return false;
}

bool gfxErrorOutput(gfxAnimationValue character) {
    if (character != 0) {
        errorText.append(static_cast<wchar_t>(character));
    } else {
        // The report reads the buffer, so it has to come before the release.
        HmiGfxReportErrorOutput(errorText.c_str());
        errorText.release();
    }
    return false;
}

// Foreground and background share one collector, so one colour text must end before the other
// starts. The object selected when the closing 0 arrives gets the colour, and a text that does not
// parse leaves it untouched.
bool recolour(u32 gfxStyle::*field, gfxAnimationValue character) {
    const wchar_t* text = colourText.take(character);
    const std::optional<u32> colour = text != nullptr ? gfxParseColour(text) : std::nullopt;
    return colour &&
           changeSelected([&](gfxObjectRef object) { gfxNodeOf(object).style.*field = *colour; });
}

bool gfxColorFgObj(gfxAnimationValue character) { return recolour(&gfxStyle::fg, character); }

bool gfxColorBgObj(gfxAnimationValue character) { return recolour(&gfxStyle::bg, character); }

bool gfxSetOpacity(gfxAnimationValue percent) {
    return changeSelected([percent](gfxObjectRef object) {
        // From 100 up, kNoIndex is stored instead of a level. Below that the level is a share of
        // kFullOpacity, so 50 gives half of it, and a negative percentage counts as 0.
        gfxNodeOf(object).opacity =
            percent >= kFullPercent
                ? kNoIndex
                : static_cast<i16>(std::max(percent, 0) * kFullOpacity / kFullPercent);
    });
}

bool gfxSetBrush(gfxAnimationValue lineWidth) {
    // Widths below 2 all look for the brush of width 0. Any other width needs an exact match, so 3
    // changes nothing when no brush has width 3.
    const auto brush =
        std::ranges::find(hmi_brushes, lineWidth < 2 ? 0 : lineWidth, &gfxBrush::lineWidth);
    return brush != hmi_brushes.end() && changeSelected([brush](gfxObjectRef object) {
               gfxNodeOf(object).style.brush = static_cast<i16>(brush - hmi_brushes.begin());
           });
}

bool routePair(const wchar_t* xName, i32 x, const wchar_t* yName, i32 y) {
    const bool changed = gfxAnimateName(xName, x);
    // The call stands to the left of the || so that y is routed even when x has already changed
    // something.
    return gfxAnimateName(yName, y) || changed;
}

std::optional<gfxRect> boundsNamedBy(gfxAnimationValue designId) {
    const gfxObjectRef object = objectNamedBy(designId);
    return designId != 0 && object.exists() ? std::optional(gfxObjectBounds(object)) : std::nullopt;
}

// The answer is routed back into the design under the names gfxObjW and gfxObjH. The result tells
// whether that changed anything, not whether the object was found.
bool gfxGetObjWH(gfxAnimationValue designId) {
    const auto box = boundsNamedBy(designId);
    return box && routePair(L"gfxObjW", box->x1 - box->x0, L"gfxObjH", box->y1 - box->y0);
}

bool gfxGetObjXY(gfxAnimationValue designId) {
    const auto box = boundsNamedBy(designId);
    // The window's offset is added, so the position sent is not the one within the window that the
    // bounds hold.
    return box && routePair(L"gfxObjX", box->x0 + hmi_window_xoffset, L"gfxObjY",
                            box->y0 + hmi_window_yoffset);
}

void translate(gfxObjectRef object, gfxQ14 dx, gfxQ14 dy) {
    if (object.isDynamic()) {
        // Both matrices get the same shift, so that neither is left at the old place.
        gfxMatTranslate(hmi_dobjs[object.index].local, dx, dy);
        gfxMatTranslate(hmi_dobjs[object.index].base, dx, dy);
        return;
    }
    gfxOffsetTransform& offset = hmi_sobjs[object.index].offset;
    // A static object stores only an offset to its constant base transform. The full transform is
    // built first, with the raised part on top, so that the shift applies to the object as it is
    // placed now. The raised part is then taken out again, or it would be counted twice the next
    // time.
    gfxTransform m = gfxApplyTransform(hmi_sobjsc[object.index].baseTransform, offset);
    gfxApplyRaisedTransform(object, m);
    gfxMatTranslate(m, dx, dy);
    gfxRemoveRaisedTransform(object, m);
    offset = {m.tx, m.ty, m.rx, m.ry};
}

// The halves may come in either order: dx 5 and then dy -3 moves the object once, by both. A
// second value for the same axis replaces the one that is waiting.
bool moveWhenComplete() {
    if (!pendingDx || !pendingDy || (*pendingDx == 0 && *pendingDy == 0)) {
        return false;
    }
    const gfxQ14Point by{gfxToQ14(*pendingDx), gfxToQ14(*pendingDy)};
    // Both halves are used up before the object is looked up, so a move without a selected object
    // does not leak into the next one.
    pendingDx.reset();
    pendingDy.reset();
    return changeSelected([by](gfxObjectRef object) { translate(object, by.x, by.y); });
}

bool gfxMoveObjX(gfxAnimationValue dx) {
    pendingDx = dx;
    return moveWhenComplete();
}

bool gfxMoveObjY(gfxAnimationValue dy) {
    pendingDy = dy;
    return moveWhenComplete();
}

bool gfxPopToTop(gfxAnimationValue designId) {
    const gfxObjectRef object = objectNamedBy(designId);
    return object.exists() && gfxRaiseObject(object);
}

bool gfxUnpop(gfxAnimationValue designId) {
    // Id 0 stands for all raised objects, and reports a change without checking whether there were
    // any.
    if (designId == 0) {
        gfxUnraiseAll();
        return true;
    }
    return gfxUnraiseObject(objectNamedBy(designId));
}

// Declared ahead because the two functions call each other to get down through nested groups.
bool setFont(gfxObjectRef object, i16 font);

bool setFontOfAll(std::span<const gfxObjectRef> objects, i16 font) {
    bool changed = false;
    for (const gfxObjectRef object : objects) {
        // Each object is visited even after one has changed, since |= does not cut the loop short.
        changed |= object.exists() && setFont(object, font);
    }
    return changed;
}

bool setFont(gfxObjectRef object, i16 font) {
    const gfxObjectTraits traits = gfxTraitsOf(object);
    if (traits.kind == gfxObjectKind::Label || traits.kind == gfxObjectKind::TextIo) {
        gfxDamageObject(object);
        // The label can only be measured once the new font is in place, and the new shape reported
        // once it has been measured.
        hmi_labels[gfxLabelOf(traits)].font = font;
        gfxMeasureLabel(gfxLabelOf(traits));
        gfxObjectReshaped(object);
        return true;
    }
    if (traits.kind != gfxObjectKind::Group) {
        return false;
    }
    const gfxDynamicObject& group = hmi_dobjs[object.index];
    // A group with a deck is walked through the deck's cards instead of its own child list, and
    // every card gets the font, not just one on show.
    const gfxFunction* deck = gfxFindFunction(gfxFunctionType::Deck, group);
    if (deck == nullptr) {
        return setFontOfAll(gfxChildrenOf(group), font);
    }
    bool changed = false;
    for (const gfxDeckCard& card : gfxCardsOf(*deck)) {
        changed |= setFontOfAll(gfxRowsOf(hmi_children, card.firstChild, card.childCount), font);
    }
    return changed;
}

bool gfxSetFont(gfxAnimationValue character) {
    const wchar_t* name = fontName.take(character);
    if (name == nullptr) {
        return false;
    }
    // The name must match a table entry exactly, and the entry's position is what labels store as
    // their font.
    const auto font = std::ranges::find(hmi_fonts, std::wstring_view(name), &tFontEntry::name);
    const gfxObjectRef object = gfxFindObjectById(selectedId);
    return font != hmi_fonts.end() && object.exists() &&
           setFont(object, static_cast<i16>(font - hmi_fonts.begin()));
}

const gfxFunction* fileNameOfSelected() {
    const gfxObjectRef object = gfxFindObjectById(selectedId);
    const bool isImage = object.exists() && object.isDynamic() &&
                         hmi_dobjs[object.index].kind == gfxObjectKind::Image;
    return isImage ? gfxFindFunction(gfxFunctionType::CustomString, hmi_dobjs[object.index])
                   : nullptr;
}

bool gfxSetImage(gfxAnimationValue character) {
    // Only the first character looks at the selection. While no image is selected, characters are
    // dropped and each new one looks again.
    const gfxFunction* fileName = pendingImage != nullptr ? pendingImage : fileNameOfSelected();
    pendingImage = character != 0 ? fileName : nullptr;
    if (fileName == nullptr) {
        return false;
    }
    // The closing 0 goes into the record as well, and only then is the image replaced, so a
    // half-received name is never loaded.
    gfxApplyCustomString(hmi_custS[fileName->first], character);
    if (character != 0) {
        return false;
    }
    gfxDamageObject(gfxDynamicRef(fileName->object));
    return gfxSetImageObject(fileName->object, gfxImageAttribute::kFileName, fileName->first);
}

struct Builtin {
    const wchar_t* name;
    bool (*run)(gfxAnimationValue value);
};

// The names for views, clones and input are reserved, but the cluster has none of those.
constexpr auto gfxBuiltins = std::to_array<Builtin>({
    {L"gfxCacheOutput", gfxCacheOutput},
    {L"gfxCloneObj", noEffect},
    {L"gfxCloseView", noEffect},
    {L"gfxColorBgObj", gfxColorBgObj},
    {L"gfxColorFgObj", gfxColorFgObj},
    {L"gfxDeleteAllClones", noEffect},
    {L"gfxDeleteClonedObj", noEffect},
    {L"gfxDisableOnlyInput", noEffect},
    {L"gfxEnableOnlyInput", noEffect},
    {L"gfxErrorOutput", gfxErrorOutput},
    {L"gfxGetObjWH", gfxGetObjWH},
    {L"gfxGetObjXY", gfxGetObjXY},
    {L"gfxGetViewSize", noEffect},
    {L"gfxMoveClonedObjX", noEffect},
    {L"gfxMoveClonedObjY", noEffect},
    {L"gfxMoveObjX", gfxMoveObjX},
    {L"gfxMoveObjY", gfxMoveObjY},
    {L"gfxOpenView", noEffect},
    {L"gfxPopToTop", gfxPopToTop},
    {L"gfxQuit", gfxQuit},
    {L"gfxSetBrush", gfxSetBrush},
    {L"gfxSetFont", gfxSetFont},
    {L"gfxSetImage", gfxSetImage},
    {L"gfxSetObj", gfxSetObj},
    {L"gfxSetOpacity", gfxSetOpacity},
    {L"gfxSetView", noEffect},
    {L"gfxSetViewHeight", noEffect},
    {L"gfxSetViewMag", noEffect},
    {L"gfxSetViewName", noEffect},
    {L"gfxSetViewPlacement", noEffect},
    {L"gfxSetViewPlacementX", noEffect},
    {L"gfxSetViewPlacementY", noEffect},
    {L"gfxSetViewStyle", noEffect},
    {L"gfxSetViewWidth", noEffect},
    {L"gfxSetViewX", noEffect},
    {L"gfxSetViewY", noEffect},
    {L"gfxUnpop", gfxUnpop},
});

// The search by name depends on this order, so a new row must go in its sorted place. That shifts
// the indexes of the rows after it.
static_assert(std::ranges::is_sorted(gfxBuiltins, {}, [](const Builtin& row) {
    return std::wstring_view(row.name);
}));

} // namespace

i16 gfxFindBuiltin(const wchar_t* name) { return gfxSearchName<Builtin>(gfxBuiltins, name); }

bool gfxCallBuiltin(i32 index, gfxAnimationValue value) {
    // The range check also turns away kNoIndex, which lets a failed lookup be passed straight in.
    return index >= 0 && index < std::ssize(gfxBuiltins) && gfxBuiltins[index].run(value);
}

bool gfxCallBuiltinByName(const wchar_t* name, gfxAnimationValue value) {
    return gfxCallBuiltin(gfxFindBuiltin(name), value);
}
