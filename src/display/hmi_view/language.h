// The languages of the text table, in the order of an entry's versions.
#pragma once

#include "platform/types.h"

enum class Language : u8 {
    EnglishUk,
    German,
    Italian,
    French,
    Spanish,
    Turkish,
    Russian,
    Dutch,
    Polish,
    Swedish,
    Portuguese,
    EnglishUs,
    FrenchCanada,
    SpanishMexico,
    PortugueseBrazil,
    Arabic,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Norwegian,
};
