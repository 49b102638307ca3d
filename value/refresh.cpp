#include "value/refresh.h"
#include "value/bit_grid.h"
#include "value/formatters.h"

namespace {
using Formatter = void (*)(uint32_t);

// The formatters that follow an edit of each field, indexed by FieldKind. DEC always comes before
// FLT: while FLT is active, a special float text is read back through the DEC field.
constexpr Formatter REFRESH_ORDER[6][5] = {
    /* Hex */ {formatDec, formatTxt, formatFlt, formatBin, formatRdx},
    /* Dec */ {formatHex, formatTxt, formatFlt, formatBin, formatRdx},
    /* Txt */ {formatHex, formatDec, formatFlt, formatBin, formatRdx},
    /* Bin */ {formatHex, formatDec, formatTxt, formatFlt, formatRdx},
    /* Flt */ {formatHex, formatDec, formatTxt, formatBin, formatRdx},
    /* Rdx */ {formatHex, formatDec, formatTxt, formatBin, formatFlt},
};
}  // namespace

void fullRefresh(uint32_t value) {
  writeBitGrid(value);
  formatHex(value);
  formatDec(value);
  formatTxt(value);
  formatFlt(value);
  formatBin(value);
  formatRdx(value);
}

void refreshWithout(FieldKind edited, uint32_t value) {
  writeBitGrid(value);
  for (Formatter format : REFRESH_ORDER[static_cast<uint32_t>(edited)]) format(value);
}
