// The error numbers of the rasterizer kit, the shaper kit and the linked-font loader.
#pragma once

enum class FontError : int {
    None = 0,
    NullArgument = 2,
    CannotOpenFile = 102,
    ShortData = 106, // a record or table reaches beyond the end of its file
    OutOfMemory = 201,
    NoFontSource = 301,
    UnknownFont = 302,
    BadFontData = 303,
    NameTooLong = 304,
    NoCurrentFont = 305,
    NoSuchCharacterMap = 401,
    BadScale = 402,
    CannotRender = 403,
    BadGlyphId = 406,
    CannotReleaseTable = 408,
    BadCharacter = 413,
    NoComponents = 443,
    BadNameCount = 445,
    UnknownVersion = 446,
    BadGroupTypesOffset = 447,
    NotALinkedFont = 505,
    NoCallbackData = 521,
    AddressInFile = 522, // a file says that a component lies at a memory address
};
