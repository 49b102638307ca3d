#pragma once
// The worked values of float text conversion: a pattern and the FLT text it must show. Checked
// against floatToText by the codec tests, and against the second reading of the rules by
// float_text_reference_check before that judges anything.
#include <cstdint>

struct FloatWorkedValue {
  uint32_t bits;
  const char* text;
};

constexpr FloatWorkedValue FLOAT_WORKED_TABLE[] = {
    {0x3F800000u, "1"},
    {0x4B7FFFFFu, "16777215"},
    {0x501502F9u, "10000000000"},
    {0x58635FA9u, "999999986991104"},
    {0x5A000000u, "9007199254740992"},
    {0x5A800000u, "18014398509481984"},
    {0x3DCCCCCDu, "0.1000000014901161"},
    {0xBDCCCCCDu, "-0.1000000014901161"},
    {0x3E800000u, "0.25"},
    {0x3E4CCCCDu, "0.2000000029802322"},
    {0x3EAAAAABu, "0.3333333432674408"},
    {0x3A83126Fu, "0.001000000047497451"},
    {0x2EDBE6FFu, "0.0000000001000000013351432"},
    {0x3C23D70Au, "0.009999999776482584"},
    {0x40866666u, "4.1999998092651376"},
    {0x40B1999Au, "5.550000190734864"},
    {0x2681B424u, "9.0000003502e-16"},
    {0x7F7FFFFFu, "3.4028234663e+38"},
    {0x00800000u, "1.1754943508e-38"},
    {0x60AD78ECu, "1.00000002e+20"},
    {0x5D5E0B6Bu, "9.999999843e+17"},
};
