#pragma once
// A double-byte character of the ANSI code page (932, 936, 949, 950), a lead byte and the byte
// after it, as the number fields see it: its ASCII twin when it is the full-width form of one (an
// input method's ０ or ｅ), else NOT_ASCII (input_rules.h), which no number field takes. The byte
// after the lead byte is never looked at on its own: 82 41 is no ASCII 'A'.
unsigned char asciiOfDoubleByte(unsigned char lead, unsigned char trail);
