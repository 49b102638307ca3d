// The one table of every command the dialog answers. It is the junction of the program: the rows
// name handlers from every part, including the shell's (Always On Top, companion mode) and the
// About box.
#include "app/command_table.h"
#include <array>
#include <windows.h>
#include "app/companion.h"
#include "app/settings.h"
#include "editing/active_field.h"
#include "editing/clipboard_copy.h"
#include "editing/memo_and_clear.h"
#include "editing/operation_commands.h"
#include "editing/txt_input.h"
#include "res/resource_ids.h"
#include "support/about_box.h"
#include "value/bin_field.h"
#include "value/bit_grid.h"
#include "value/dec_field.h"
#include "value/float_field.h"
#include "value/hex_field.h"
#include "value/rdx_field.h"

namespace {
struct CommandRow {
  uint32_t word;
  void (*handler)();
};

constexpr uint32_t clicked(int id) { return static_cast<uint32_t>(BN_CLICKED) << 16 | static_cast<uint32_t>(id); }
constexpr uint32_t changed(int id) { return static_cast<uint32_t>(EN_CHANGE) << 16 | static_cast<uint32_t>(id); }

constexpr CommandRow NAMED_ROWS[] = {
    {clicked(IDC_HEX_BUTTON), [] { copyFieldText(IDC_HEX_EDIT); }},
    {clicked(IDC_DEC_BUTTON), [] { copyFieldText(IDC_DEC_EDIT); }},
    {clicked(IDC_TXT_BUTTON), [] { copyFieldText(IDC_TXT_EDIT); }},
    {clicked(IDC_BIN_BUTTON), [] { copyFieldText(IDC_BIN_EDIT); }},
    {clicked(IDC_FLT_BUTTON), [] { copyFieldText(IDC_FLT_EDIT); }},
    {clicked(IDC_RDX_BUTTON), [] { copyFieldText(IDC_RDX_EDIT); }},
    {clicked(IDC_HEX_RADIO), [] { selectField(FieldKind::Hex); }},
    {clicked(IDC_DEC_RADIO), [] { selectField(FieldKind::Dec); }},
    {clicked(IDC_TXT_RADIO), [] { selectField(FieldKind::Txt); }},
    {clicked(IDC_BIN_RADIO), [] { selectField(FieldKind::Bin); }},
    {clicked(IDC_FLT_RADIO), [] { selectField(FieldKind::Flt); }},
    {clicked(IDC_RDX_RADIO), [] { selectField(FieldKind::Rdx); }},
    {changed(IDC_HEX_EDIT), onHexChanged},
    {changed(IDC_DEC_EDIT), onDecChanged},
    {changed(IDC_TXT_EDIT), onTxtChanged},
    {changed(IDC_BIN_EDIT), onBinChanged},
    {changed(IDC_RDX_EDIT), onRdxChanged},
    {changed(IDC_FLT_EDIT), onFltChanged},
    {changed(IDC_RADIX_EDIT), onRadixChanged},
    {clicked(IDC_SIGNED), onSignedClicked},
    {clicked(IDC_SPLIT_BINARY), onSplitClicked},
    {clicked(IDC_SHL), [] { applyOperation(BitOperation::Shl); }},
    {clicked(IDC_SHR), [] { applyOperation(BitOperation::Shr); }},
    {clicked(IDC_ROL), [] { applyOperation(BitOperation::Rol); }},
    {clicked(IDC_ROR), [] { applyOperation(BitOperation::Ror); }},
    {clicked(IDC_NOT), [] { applyOperation(BitOperation::Not); }},
    {clicked(IDC_BSWAP), [] { applyOperation(BitOperation::Bswap); }},
    {clicked(IDC_BTREV), [] { applyOperation(BitOperation::Btrev); }},
    {clicked(IDC_MEMO_STORE), storeMemo},
    {clicked(IDC_MEMO_RECALL), recallMemo},
    {clicked(IDC_CLEAR), clearValue},
    {clicked(IDC_ALWAYS_ON_TOP), applyAlwaysOnTop},
    {clicked(IDC_ABOUT), showAbout},
    {clicked(IDC_SET_OPERAND1), setOperand1},
    {clicked(IDC_SET_OPERAND2), setOperand2},
    {clicked(IDC_GET_OPERAND1), getOperand1},
    {clicked(IDC_GET_OPERAND2), getOperand2},
    {clicked(IDC_GET_RESULT), getResult},
};

constexpr int BIT_COUNT = 32;
constexpr size_t NAMED_COUNT = sizeof NAMED_ROWS / sizeof NAMED_ROWS[0];

// The named rows, then one row per bit box (its bare identifier, BN_CLICKED).
constexpr auto COMMAND_TABLE = [] {
  std::array<CommandRow, NAMED_COUNT + BIT_COUNT> table{};
  for (size_t i = 0; i < NAMED_COUNT; ++i) table[i] = NAMED_ROWS[i];
  for (int bit = 0; bit < BIT_COUNT; ++bit) table[NAMED_COUNT + bit] = {clicked(IDC_BIT0 + bit), onBitClicked};
  return table;
}();
}  // namespace

void dispatchCommand(uint32_t commandWord) {
  for (const CommandRow& row : COMMAND_TABLE)
    if (row.word == commandWord) {
      row.handler();
      return;
    }
}
