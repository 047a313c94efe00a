// The display languages as the vehicle numbers them in its language setting.
#pragma once

#include "platform/types.h"

enum class VehicleLanguage : u8 {
    EnglishUk = 0,
    German = 1,
    Italian = 2,
    French = 3,
    Spanish = 4,
    Turkish = 5,
    Russian = 6,
    Dutch = 7,
    Polish = 8,
    Swedish = 9,
    Portuguese = 10,
    EnglishUs = 11,
    FrenchCanada = 12,
    SpanishMexico = 13,
    PortugueseBrazil = 14,
    Arabic = 15,
    ChineseSimplified = 16,
    Danish = 17,
    Norwegian = 18,
    EnglishVariant1 = 19, // no menu offers these two
    EnglishVariant2 = 20,
    EnglishAustralia = 21,
    ChineseTraditional = 22,
    Czech = 23,
};
