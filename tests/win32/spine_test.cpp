// The value's spine (with the command dispatch and the start-up): HEX typing
// through the real EN_CHANGE, bit clicks, the full refresh, unknown command words, start-up state.
#include <string>
#include <vector>
#include "app/main_dialog.h"
#include "tests/win32/value_views.h"
#include "value/dialog_state.h"

using SpineTest = FieldTest;

TEST_F(SpineTest, StartsShownWithHexActiveAndFocused) {
  EXPECT_TRUE(checked(IDC_HEX_RADIO));
  EXPECT_EQ(GetFocus(), item(IDC_HEX_EDIT));
  EXPECT_FALSE(readOnly(IDC_HEX_EDIT));
  EXPECT_EQ(text(IDC_HEX_EDIT), "0");
  EXPECT_TRUE(shows(0));
}

// A dialog's start does not depend on what the dialogs before it did: each test starts from the
// program's state in a new process. The dialog before leaves a stored memo, radix 7, Signed Integer
// and FLT active (its labels coloured, its edit writable); the new one must show none of it. The
// globals that the fixture's reset assigns are not asked here (that could not fail): what is
// checked is what the program's own start makes of them, and the state that the reset leaves
// alone (the looked-up controls, the labels' colours, the edits' read-only states, the options).
TEST_F(SpineTest, EachTestStartsFromTheStateOfANewProcess) {
  setValue(0x40490FDB);
  click(IDC_MEMO_STORE);
  setRadix(7);
  click(IDC_SIGNED);
  click(IDC_FLT_RADIO);
  ASSERT_FALSE(readOnly(IDC_FLT_EDIT));
  TearDown();
  SetUp();

  EXPECT_EQ(dialogWindow, dialog());
  for (int id : {IDC_HEX_EDIT, IDC_DEC_EDIT, IDC_TXT_EDIT, IDC_BIN_EDIT, IDC_FLT_EDIT, IDC_RDX_EDIT, IDC_RADIX_EDIT,
                 IDC_MEMO_RECALL, IDC_BIT0, IDC_BIT0 + 31, IDC_BITLABEL0 + 31})
    EXPECT_EQ(dialogItem(id), GetDlgItem(dialog(), id)) << "control " << id << " looked up in the dialog before";
  auto labelColour = [this](int bit) {
    HDC memory = CreateCompatibleDC(nullptr);
    SendMessageA(dialog(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(memory), reinterpret_cast<LPARAM>(item(IDC_BITLABEL0 + bit)));
    const COLORREF colour = GetTextColor(memory);
    DeleteDC(memory);
    return colour;
  };
  for (int bit = 23; bit <= 31; ++bit)
    EXPECT_EQ(labelColour(bit), GetSysColor(COLOR_WINDOWTEXT)) << "label of bit " << bit << " still coloured";
  EXPECT_TRUE(checked(IDC_HEX_RADIO));
  EXPECT_FALSE(checked(IDC_FLT_RADIO));
  EXPECT_FALSE(readOnly(IDC_HEX_EDIT));
  for (int edit : {IDC_DEC_EDIT, IDC_TXT_EDIT, IDC_BIN_EDIT, IDC_FLT_EDIT, IDC_RDX_EDIT})
    EXPECT_TRUE(readOnly(edit)) << "edit " << edit;
  EXPECT_FALSE(checked(IDC_SIGNED));
  EXPECT_TRUE(checked(IDC_SPLIT_BINARY));
  EXPECT_FALSE(IsWindowEnabled(item(IDC_MEMO_RECALL)));
  EXPECT_EQ(text(IDC_MEMO_RECALL), "");
  EXPECT_EQ(text(IDC_RADIX_EDIT), "3");
  // A value typed now shows unsigned, in radix 3 and with FLT's number: HEX is the field that
  // takes the typing.
  key(IDC_HEX_EDIT, '8');
  EXPECT_EQ(text(IDC_HEX_EDIT), "08");
  EXPECT_TRUE(shows(0x8u, views::HEX));
  setValue(0xC0490FDB);
  EXPECT_TRUE(shows(0xC0490FDBu));
  // Choosing FLT does in the new dialog all it did in the first: its edit opens, its labels colour.
  click(IDC_FLT_RADIO);
  EXPECT_FALSE(readOnly(IDC_FLT_EDIT));
  constexpr COLORREF SIGN_RED = 0x000000FF, EXPONENT_BLUE = 0x00FF0000;
  EXPECT_EQ(labelColour(31), SIGN_RED) << "the sign label";
  EXPECT_EQ(labelColour(23), EXPONENT_BLUE) << "the lowest exponent label";
}

TEST_F(SpineTest, TypingHexSetsTheGridAtEveryKeystroke) {
  setText(IDC_HEX_EDIT, "");
  const struct { char key; uint32_t value; } steps[] = {{'0', 0}, {'0', 0}, {'0', 0}, {'0', 0}, {'F', 0xF}, {'f', 0xFF}};
  for (const auto& step : steps) {
    type(IDC_HEX_EDIT, std::string(1, step.key));
    EXPECT_EQ(bits(), step.value) << "after " << step.key;
  }
  EXPECT_EQ(text(IDC_HEX_EDIT), "0000FF");  // kept as typed
  EXPECT_EQ(text(IDC_DEC_EDIT), "255");
  click(IDC_BIT0 + 31);
  EXPECT_EQ(bits(), 0x800000FFu);
  EXPECT_EQ(text(IDC_HEX_EDIT), "800000FF");  // rewritten by the bit click
}

// Every keystroke goes through the real chain: WM_CHAR to the HEX edit (its input filter first),
// the edit's EN_CHANGE, dispatchCommand, onHexChanged, refreshWithout. After each one the HEX edit
// keeps exactly what was typed and every other field shows the new value.
TEST_F(SpineTest, HexKeystrokeTable) {
  setText(IDC_HEX_EDIT, "");
  ASSERT_TRUE(shows(0, views::HEX));
  const struct {
    char key;
    const char* hexText;  // what the HEX edit holds afterwards
    uint32_t value;
  } steps[] = {
      {'3', "3", 0x3},
      {'f', "3F", 0x3F},  // lower case comes out upper case (ES_UPPERCASE)
      {'8', "3F8", 0x3F8},
      {'G', "3F8", 0x3F8},  // not a hexadecimal digit: swallowed by the filter, nothing changes
      {'-', "3F8", 0x3F8},
      {' ', "3F8", 0x3F8},
      {'0', "3F80", 0x3F80},
      {'0', "3F800", 0x3F800},
      {'0', "3F8000", 0x3F8000},
      {'0', "3F80000", 0x3F80000},
      {'0', "3F800000", 0x3F800000},  // FLT 1
      {'7', "3F800000", 0x3F800000},  // the ninth digit: the edit takes at most 8
      {BACKSPACE, "3F80000", 0x3F80000},
      {'1', "3F800001", 0x3F800001},
      {BACKSPACE, "3F80000", 0x3F80000},
      {BACKSPACE, "3F8000", 0x3F8000},
      {'a', "3F8000A", 0x3F8000A},
      {'B', "3F8000AB", 0x3F8000AB},
  };
  for (const auto& step : steps) {
    caretToEnd(IDC_HEX_EDIT);
    type(IDC_HEX_EDIT, std::string(1, step.key));
    SCOPED_TRACE(testing::Message() << "after key 0x" << std::hex << static_cast<int>(step.key) << " ('" << step.key << "')");
    EXPECT_EQ(text(IDC_HEX_EDIT), step.hexText);
    EXPECT_TRUE(shows(step.value, views::HEX));
  }
}

// onHexChanged reads at most 8 characters. Only a program can put more into the HEX edit (its limit
// holds typing to 8); then the first 8 count, not parseHex's last 8.
TEST_F(SpineTest, HexTextIsReadByItsFirstEightCharacters) {
  setText(IDC_HEX_EDIT, "123456789");
  EXPECT_TRUE(shows(0x12345678u, views::HEX));
  setText(IDC_HEX_EDIT, "12G4");
  EXPECT_TRUE(shows(0x12u, views::HEX));
  setText(IDC_HEX_EDIT, "G1");
  EXPECT_TRUE(shows(0u, views::HEX));
}

TEST_F(SpineTest, TypingLeadingZerosKeepsThemUntilABitClickRewritesHex) {
  setText(IDC_HEX_EDIT, "");
  type(IDC_HEX_EDIT, "0000FF");
  EXPECT_EQ(text(IDC_HEX_EDIT), "0000FF");
  EXPECT_TRUE(shows(0xFF, views::HEX));
  // A mouse click gives the box the focus first; the HEX formatter then takes it back.
  SetFocus(item(IDC_BIT0 + 8));
  click(IDC_BIT0 + 8);
  EXPECT_EQ(text(IDC_HEX_EDIT), "1FF");
  EXPECT_TRUE(shows(0x1FF));
  EXPECT_TRUE(focusAtEnd(IDC_HEX_EDIT));
}

TEST_F(SpineTest, DeletingAllHexTextGivesZeroEverywhere) {
  setValue(0xDEADBEEF);
  ASSERT_TRUE(shows(0xDEADBEEF));
  caretToEnd(IDC_HEX_EDIT);
  for (int i = 0; i < 8; ++i) type(IDC_HEX_EDIT, std::string(1, FieldTest::BACKSPACE));
  EXPECT_EQ(text(IDC_HEX_EDIT), "");
  EXPECT_TRUE(shows(0, views::HEX));
  EXPECT_EQ(text(IDC_DEC_EDIT), "0");
  EXPECT_EQ(text(IDC_TXT_EDIT), "");
  EXPECT_EQ(text(IDC_FLT_EDIT), "0");
  EXPECT_EQ(text(IDC_RDX_EDIT), "0");
  EXPECT_EQ(text(IDC_BIN_EDIT), "00000000 00000000 00000000 00000000");  // Split Binary is on by default
}

TEST_F(SpineTest, Bit31OnZeroGives80000000) {
  setValue(0);
  SetFocus(item(IDC_BIT0 + 31));
  click(IDC_BIT0 + 31);
  EXPECT_EQ(bits(), 0x80000000u);
  EXPECT_EQ(text(IDC_HEX_EDIT), "80000000");
  EXPECT_EQ(text(IDC_BIN_EDIT).substr(0, 1), "1");
  EXPECT_EQ(text(IDC_BIN_EDIT), "10000000 00000000 00000000 00000000");
  EXPECT_EQ(text(IDC_FLT_EDIT), "Zero");
  EXPECT_TRUE(shows(0x80000000u));
  EXPECT_TRUE(focusAtEnd(IDC_HEX_EDIT));
}

TEST_F(SpineTest, EveryBitBoxClickTogglesItsBitAndRewritesEveryField) {
  uint32_t value = 0;
  for (int bit = 0; bit < 32; ++bit) {
    click(IDC_BIT0 + bit);
    value |= 1u << bit;
    ASSERT_TRUE(shows(value)) << "after bit " << bit;
  }
  for (int bit = 31; bit >= 0; bit -= 3) {
    click(IDC_BIT0 + bit);
    value &= ~(1u << bit);
    ASSERT_TRUE(shows(value)) << "after bit " << bit;
  }
}

TEST_F(SpineTest, BitClickWithRdxActiveRewritesRdxAndLeavesTheFocusOnTheBox) {
  click(IDC_RDX_RADIO);
  ASSERT_TRUE(checked(IDC_RDX_RADIO));
  setText(IDC_RDX_EDIT, "");
  type(IDC_RDX_EDIT, "-1");
  ASSERT_EQ(bits(), 0xFFFFFFFFu);
  ASSERT_EQ(text(IDC_RDX_EDIT), "-1");  // kept as typed
  HWND box = item(IDC_BIT0);
  SetFocus(box);  // as the mouse click would
  click(IDC_BIT0);
  EXPECT_EQ(bits(), 0xFFFFFFFEu);
  EXPECT_EQ(text(IDC_RDX_EDIT), "102002022201221111202");  // radix 3, rewritten by the formatter
  EXPECT_TRUE(shows(0xFFFFFFFEu));
  EXPECT_EQ(GetFocus(), box) << "the RDX formatter never moves the focus";
}

// Words that are not in the command table change nothing: not the value, not a text.
// The HEX edit holds a text that any re-render would change (leading zeros), so a word that
// reached a handler would show.
TEST_F(SpineTest, UnknownCommandWordsDoNothing) {
  setText(IDC_HEX_EDIT, "");
  type(IDC_HEX_EDIT, "000041FF");
  const uint32_t value = 0x41FF;
  ASSERT_TRUE(shows(value, views::HEX));
  const std::vector<std::string> before = texts();
  auto word = [](int code, int id) { return static_cast<WPARAM>(static_cast<uint32_t>(code) << 16 | static_cast<uint32_t>(id)); };
  struct Command {
    WPARAM word;
    int control;  // the sender, for lParam; 0 for none
  };
  std::vector<Command> commands;
  for (int edit : {IDC_HEX_EDIT, IDC_DEC_EDIT, IDC_TXT_EDIT, IDC_BIN_EDIT, IDC_FLT_EDIT, IDC_RDX_EDIT, IDC_RADIX_EDIT})
    for (int code : {EN_SETFOCUS, EN_KILLFOCUS, EN_UPDATE, EN_MAXTEXT, EN_HSCROLL})
      commands.push_back({word(code, edit), edit});
  commands.push_back({word(EN_CHANGE, IDC_TXT_EDIT), IDC_TXT_EDIT});  // TXT has no change row
  commands.push_back({IDOK, 0});                                      // the Enter key
  commands.push_back({999, 0});                                       // a made-up identifier
  commands.push_back({word(EN_CHANGE, 999), 0});
  commands.push_back({word(EN_CHANGE, IDC_BIT0), IDC_BIT0});  // a bit box's number under EN_CHANGE
  commands.push_back({word(EN_CHANGE, IDC_BIT0 + 31), IDC_BIT0 + 31});
  commands.push_back({word(BN_DOUBLECLICKED, IDC_BIT0), IDC_BIT0});
  commands.push_back({word(BN_SETFOCUS, IDC_BIT0 + 3), IDC_BIT0 + 3});
  commands.push_back({word(BN_DOUBLECLICKED, IDC_NOT), IDC_NOT});
  commands.push_back({word(BN_SETFOCUS, IDC_HEX_RADIO), IDC_HEX_RADIO});
  commands.push_back({IDC_BIT0 - 1, 0});
  commands.push_back({IDC_BIT0 + 32, 0});
  for (const Command& command : commands) {
    LPARAM sender = command.control ? reinterpret_cast<LPARAM>(item(command.control)) : 0;
    SendMessageA(dialog(), WM_COMMAND, command.word, sender);
    ASSERT_EQ(texts(), before) << "command word 0x" << std::hex << command.word;
    ASSERT_EQ(bits(), value) << "command word 0x" << std::hex << command.word;
  }
  EXPECT_TRUE(IsWindow(dialog())) << "an unknown word must not close the dialog";
  EXPECT_TRUE(checked(IDC_HEX_RADIO));
}

// After an operation button (a full refresh) the focus is in the active field's edit with the caret
// at the end, wherever it was before, also in a TXT edit that the value locks; with RDX active, or
// with FLT active while it shows a special word, the focus stays where it was. The command is sent
// without BM_CLICK, which would first give the operation button the focus.
TEST_F(SpineTest, FullRefreshLeavesTheFocusAtTheActiveFieldsEnd) {
  const struct {
    const char* what;
    int radio;
    uint32_t start;
    int operation;
    uint32_t result;
    int focusedBefore;
    int focusedAfter;  // the active field's edit, caret at the end; or focusedBefore, untouched
  } cases[] = {
      {"HEX", IDC_HEX_RADIO, 0x1234, IDC_NOT, ~0x1234u, IDC_SIGNED, IDC_HEX_EDIT},
      {"DEC", IDC_DEC_RADIO, ~0x1234u, IDC_NOT, 0x1234, IDC_BIT0 + 4, IDC_DEC_EDIT},
      {"BIN", IDC_BIN_RADIO, 0x1234, IDC_ROL, 0x2468, IDC_SPLIT_BINARY, IDC_BIN_EDIT},
      {"RDX", IDC_RDX_RADIO, 0x2468, IDC_SHR, 0x1234, IDC_SIGNED, IDC_SIGNED},
      {"TXT showing text it can take", IDC_TXT_RADIO, 0x42434441, IDC_BSWAP, 0x41444342, IDC_SIGNED, IDC_TXT_EDIT},
      {"TXT locked by an inner zero byte", IDC_TXT_RADIO, 0x41004200, IDC_BSWAP, 0x00420041, IDC_BIT0 + 9, IDC_TXT_EDIT},
      {"FLT showing a number", IDC_FLT_RADIO, 0x3FC00000, IDC_NOT, 0xC03FFFFF, IDC_SIGNED, IDC_FLT_EDIT},
      {"FLT showing +Infinity", IDC_FLT_RADIO, 0x3FC00000, IDC_ROL, 0x7F800000, IDC_SPLIT_BINARY, IDC_SPLIT_BINARY},
      {"FLT from NaN to a denormal", IDC_FLT_RADIO, 0x7FC00000, IDC_NOT, 0x803FFFFF, IDC_BIT0 + 31, IDC_BIT0 + 31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    click(IDC_HEX_RADIO);
    setValue(c.start);
    click(c.radio);
    SetFocus(item(c.focusedBefore));
    ASSERT_EQ(GetFocus(), item(c.focusedBefore));
    SendMessageA(dialog(), WM_COMMAND, static_cast<WPARAM>(c.operation), reinterpret_cast<LPARAM>(item(c.operation)));
    EXPECT_TRUE(shows(c.result));
    if (c.focusedAfter == c.focusedBefore) EXPECT_EQ(GetFocus(), item(c.focusedBefore)) << "the focus moved";
    else EXPECT_TRUE(focusAtEnd(c.focusedAfter));
  }
}

// The window is created hidden (no WS_VISIBLE in the template, SW_HIDE at initialisation) and shows
// itself at the first tick of IDT_SHOW with the focus in the HEX edit. This test creates the dialog
// itself, as the fixture would, to look at it before the first timer.
TEST(SpineStartTest, HiddenUntilTheFirstTimerThenShownWithHexFocused) {
  resetProgramState();
  HWND dialog = CreateDialogParamA(instanceHandle, MAKEINTRESOURCEA(IDD_MAIN), nullptr, mainDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(IsWindowVisible(dialog)) << "visible before the first IDT_SHOW tick";
  EXPECT_EQ(GetWindowLongA(dialog, GWL_STYLE) & WS_VISIBLE, 0);
  // Initialisation is complete although nothing is shown yet.
  EXPECT_TRUE(views::showsEverywhere(dialog, 0));
  EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_HEX_RADIO), static_cast<UINT>(BST_CHECKED));
  for (int tick = 0; tick < 500 && !IsWindowVisible(dialog); ++tick) {
    DialogTest::pump();
    Sleep(1);
  }
  EXPECT_TRUE(IsWindowVisible(dialog)) << "never shown";
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_HEX_EDIT));
  EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_HEX_RADIO), static_cast<UINT>(BST_CHECKED));
  for (int id : {IDC_DEC_RADIO, IDC_TXT_RADIO, IDC_BIN_RADIO, IDC_FLT_RADIO, IDC_RDX_RADIO})
    EXPECT_EQ(IsDlgButtonChecked(dialog, id), static_cast<UINT>(BST_UNCHECKED)) << id;
  // IDT_SHOW acts once: hiding the window again and waiting does not bring it back.
  ShowWindow(dialog, SW_HIDE);
  for (int tick = 0; tick < 30; ++tick) {
    DialogTest::pump();
    Sleep(1);
  }
  EXPECT_FALSE(IsWindowVisible(dialog)) << "IDT_SHOW fired again";
  DestroyWindow(dialog);
  DialogTest::pump();
}
