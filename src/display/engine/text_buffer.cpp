/*
 * Every edit comes down to replace(), which asks reserve() for room before it touches the text.
 */
#include "display/engine/text_buffer.h"

#include <algorithm>
#include <new>
#include <string>

namespace {

constexpr std::size_t kSpareCharacters = 16;

} // namespace

bool gfxTextBuffer::reserve(std::size_t length) {
    if (length < mCapacity) {
        return true;
    }
    // The old text is copied in full, so a shrinking change needs room for it too: cutting a
    // constant of 20 characters to 15 allocates 36. The spare part also holds the terminator.
    const std::size_t capacity = std::max(length, mLength) + kSpareCharacters;
    auto* buffer = new (std::nothrow) wchar_t[capacity];
    if (buffer == nullptr) {
        return false;
    }
    std::copy_n(mText, mLength + 1, buffer);
    delete[] mBuffer;
    mText = mBuffer = buffer;
    mCapacity = capacity;
    return true;
}

bool gfxTextBuffer::replace(std::size_t position, std::size_t count, std::wstring_view text) {
    position = std::min(position, mLength);
    count = std::min(count, mLength - position);
    const std::size_t length = mLength - count + text.size();
    if (!reserve(length)) {
        return false;
    }
    const std::size_t tailWithTerminator = mLength - position - count + 1;
    // Ranges may overlap, hence move. Replacing "bc" in "abcd" moves two characters, "d" and the
    // terminator.
    std::char_traits<wchar_t>::move(mBuffer + position + text.size(), mBuffer + position + count,
                                    tailWithTerminator);
    std::copy(text.begin(), text.end(), mBuffer + position);
    mLength = length;
    return true;
}

void gfxTextBuffer::release() {
    delete[] mBuffer;
    *this = {};
}
