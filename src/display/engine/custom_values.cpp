/*
 * Finds the function that holds an object's attribute and stores routed values in the record it
 * names. Lookups run from the object through its functions to a table row, or back from the
 * function through the links to the animation that drives it. A value must be stored before it is
 * handed to the object, because images and clips are not passed the value itself.
 */
#include "display/engine/custom_values.h"

#include "display/engine/clip_objects.h"
#include "display/engine/images/image_objects.h"
#include "display/engine/text_io/text_io.h"

namespace {

// The function that holds one attribute of an object, else null.
template <typename Record>
const gfxFunction* findAttribute(std::span<Record> records, gfxFunctionType type, u32 code,
                                 const gfxDynamicObject& object) {
    for (const gfxFunction& function : gfxFunctionsOf(object)) {
        // The type is tested first because function.first is a row in a different table for each
        // type; used on the wrong table it could pick an unrelated record or run past the end.
        if (function.type == type && records[function.first].code == code) {
            return &function;
        }
    }
    return nullptr;
}

i16 recordOf(const gfxFunction* function) {
    return function != nullptr ? function->first : kNoIndex;
}

gfxAnimationId animationOf(const gfxFunction* function) {
    if (function == nullptr) {
        return kNoIndex;
    }
    // The row is the pointer's distance from the start of hmi_funcs, so the function must lie in
    // that table. The kind matters too: a When link with the same number means a row of
    // hmi_whenFuncs.
    const auto drivesIt = [row = function - hmi_funcs.data()](const gfxLink& link) {
        return link.target == row && link.kind == gfxLinkKind::Function;
    };
    // If several animations link to the function, the first in table order wins.
    const auto found = std::ranges::find_if(hmi_funcIndex, [&](const gfxAnimation& animation) {
        return std::ranges::any_of(gfxLinksOf(animation), drivesIt);
    });
    return found == hmi_funcIndex.end()
               ? kNoIndex
               : static_cast<gfxAnimationId>(found - hmi_funcIndex.begin());
}

} // namespace

const gfxFunction* gfxFindFunction(gfxFunctionType type, const gfxDynamicObject& object) {
    const auto functions = gfxFunctionsOf(object);
    const auto found = std::ranges::find(functions, type, &gfxFunction::type);
    return found == functions.end() ? nullptr : &*found;
}

i16 gfxFindCustomI(u32 code, const gfxDynamicObject& object) {
    return recordOf(findAttribute(hmi_custI, gfxFunctionType::CustomInt, code, object));
}

i16 gfxFindCustomS(u32 code, const gfxDynamicObject& object) {
    return recordOf(findAttribute(hmi_custS, gfxFunctionType::CustomString, code, object));
}

gfxAnimationId gfxCustomIAnimation(u32 code, const gfxDynamicObject& object) {
    return animationOf(findAttribute(hmi_custI, gfxFunctionType::CustomInt, code, object));
}

gfxAnimationId gfxCustomFAnimation(u32 code, const gfxDynamicObject& object) {
    return animationOf(findAttribute(hmi_custF, gfxFunctionType::CustomFloat, code, object));
}

gfxAnimationId gfxCustomSAnimation(u32 code, const gfxDynamicObject& object) {
    return animationOf(findAttribute(hmi_custS, gfxFunctionType::CustomString, code, object));
}

bool gfxApplyCustomNumber(gfxCustomRecord& record, gfxAnimationValue value) {
    const auto has = [&record](u8 flag) { return (record.flags & flag) != 0; };
    const auto inRange = [&record](i32 x) { return x >= record.minimum && x <= record.maximum; };

    i32 number = gfxCustomValue(value);
    // The routed number is compared before any clamping. With kClamp, a maximum of 100 and 100
    // stored, a routed 150 passes this test, is stored as 100 and still counts as a change.
    if ((number == record.value && !has(gfxCustomRecord::kApplyAlways)) ||
        (has(gfxCustomRecord::kIgnoreOutside) && !inRange(number))) {
        return false;
    }
    if (has(gfxCustomRecord::kClamp)) {
        number = number < record.minimum ? record.minimum : std::min(number, record.maximum);
    }
    // After a clamp the number is in range, provided minimum does not exceed maximum, so zeroing
    // matters just for records without kClamp.
    if (has(gfxCustomRecord::kZeroOutside) && !inRange(number)) {
        number = 0;
    }
    record.flags |= gfxCustomRecord::kChanged;
    record.value = number;
    return true;
}

void gfxApplyCustomString(gfxCustomString& record, gfxAnimationValue value) {
    // The request is recognised on the raw value, before the conversion drops its upper bits.
    if ((record.flags & gfxCustomString::kLocked) != 0 || value == kEchoRequest) {
        return;
    }
    const auto character = static_cast<wchar_t>(gfxCustomValue(value));
    if (character == L'\0') {
        record.flags |= gfxCustomString::kComplete;
    } else if ((record.flags & gfxCustomString::kComplete) != 0) {
        // A finished text stays until the next character replaces it, whatever the cursor: A, B, 0
        // leaves AB, and a following C makes the text C.
        record.flags &= static_cast<u8>(~gfxCustomString::kComplete);
        record.text.assign({&character, 1});
    } else if (record.cursor == kNoIndex) {
        record.text.append(character);
    } else {
        record.text.insert(record.cursor, character);
    }
}

bool gfxApplyCustomToObject(const gfxFunction& function, gfxAnimationValue value, u32 code) {
    switch (hmi_dobjs[function.object].kind) {
    case gfxObjectKind::TextIo: return gfxTextIoUpdate(function, code, value);
    case gfxObjectKind::Image:
        // The type is checked first because function.first is a row of hmi_custS just for string
        // functions.
        return function.type == gfxFunctionType::CustomString &&
               gfxSetImageObject(function.object, code, function.first);
    case gfxObjectKind::Clip: return gfxUpdateClipFromCustom(function.object, code);
    default: return false;
    }
}
