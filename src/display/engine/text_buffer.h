// A wide text in a row of the design tables. It starts as a constant of the design, takes a heap
// buffer when it is first changed and only grows from then on, so that routing a text of a length
// seen before allocates nothing. A change that finds no memory fails and leaves the text as it was.
// For the thread that drives the engine.
#pragma once

#include <cstddef>
#include <string_view>

// There is no destructor, because the tables must stay valid while static objects that close the
// engine are destroyed; whoever ends a text's use calls release().
class gfxTextBuffer {
public:
    constexpr gfxTextBuffer() = default;
    constexpr gfxTextBuffer(const wchar_t* constant)
        : mText(constant), mLength(std::wstring_view(constant).size()) {}

    // Always terminated. A change may move the text.
    const wchar_t* c_str() const { return mText; }
    std::wstring_view view() const { return {mText, mLength}; }
    std::size_t length() const { return mLength; }
    bool empty() const { return mLength == 0; }
    // In characters, with the terminator; 0 while the text is the design's constant.
    std::size_t capacity() const { return mCapacity; }

    // Makes room for a text of this length.
    bool reserve(std::size_t length);
    // Puts `text`, which must not be a view of this buffer, in the place of `count` characters from
    // `position`. Both numbers are cut to the text.
    bool replace(std::size_t position, std::size_t count, std::wstring_view text);

    bool assign(std::wstring_view text) { return replace(0, mLength, text); }
    bool append(std::wstring_view text) { return replace(mLength, 0, text); }
    bool append(wchar_t character) { return append({&character, 1}); }
    bool insert(std::size_t position, wchar_t character) {
        return replace(position, 0, {&character, 1});
    }
    bool erase(std::size_t position, std::size_t count) { return replace(position, count, {}); }
    bool truncate(std::size_t length) { return erase(length, mLength); }
    bool clear() { return truncate(0); }

    // Frees the buffer and leaves the empty text.
    void release();

private:
    const wchar_t* mText = L"";
    wchar_t* mBuffer = nullptr;
    std::size_t mLength = 0;
    std::size_t mCapacity = 0;
};
