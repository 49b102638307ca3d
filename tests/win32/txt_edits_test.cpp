// Every change of the active TXT field's text by the user is a change of the value, as a typed
// character is: Delete, Backspace, Cut, Clear and Undo, by keys or by the messages the edit's
// context menu and other programs send. The other fields follow at once, the text stays as the
// user left it, and a copy of TXT then copies the text that the value is.
#include <functional>
#include <string>
#include "tests/win32/code_page_probes.h"
#include "tests/win32/edit_input_fixture.h"

namespace {
constexpr uint32_t ABCD = 0x41424344;

class TxtEditTest : public EditInputTest {
 protected:
  HWND txtEdit() const { return item(IDC_TXT_EDIT); }

  // A key pressed in the edit, with Shift held if asked (the edit asks GetKeyState).
  void pressKey(WPARAM key, bool shift = false) const {
    BYTE keys[256];
    GetKeyboardState(keys);
    const BYTE shiftBefore = keys[VK_SHIFT];
    if (shift) keys[VK_SHIFT] |= 0x80;
    SetKeyboardState(keys);
    SendMessageA(txtEdit(), WM_KEYDOWN, key, 1);
    SendMessageA(txtEdit(), WM_KEYUP, key, 0xC0000001);
    keys[VK_SHIFT] = shiftBefore;
    SetKeyboardState(keys);
  }

  // The value and every view of it agree with the text the TXT field shows.
  void expectTheValueIsTheText(const std::string& expected) const {
    const uint32_t value = code_page::bytesValue(expected);
    EXPECT_EQ(text(IDC_TXT_EDIT), expected);
    EXPECT_EQ(bits(), value);
    char hex[16];
    wsprintfA(hex, "%X", value);
    EXPECT_EQ(text(IDC_HEX_EDIT), value == 0 ? std::string("0") : std::string(hex)) << "HEX follows";
    click(IDC_TXT_BUTTON);
    EXPECT_EQ(clipboardText(), expected) << "the TXT copy";
  }
};

TEST_F(TxtEditTest, EveryEditOfTheTextIsAChangeOfTheValue) {
  const struct {
    const char* what;
    DWORD selStart, selEnd;
    std::function<void()> edit;
    const char* expected;
  } cases[] = {
      {"Delete key", 1, 1, [this] { pressKey(VK_DELETE); }, "ACD"},
      {"Delete key over a selection", 1, 3, [this] { pressKey(VK_DELETE); }, "AD"},
      {"Shift+Delete (cut)", 0, 2, [this] { pressKey(VK_DELETE, true); }, "CD"},
      {"Backspace", 2, 2, [this] { typeChar(IDC_TXT_EDIT, BACKSPACE_CHAR); }, "ACD"},
      {"Ctrl+X", 2, 4, [this] { typeChar(IDC_TXT_EDIT, CTRL_X_CHAR); }, "AB"},
      {"WM_CUT (the context menu's Cut)", 1, 2,
       [this] { SendMessageA(txtEdit(), WM_CUT, 0, 0); }, "ACD"},
      {"WM_CLEAR (the context menu's Delete)", 0, 4,
       [this] { SendMessageA(txtEdit(), WM_CLEAR, 0, 0); }, ""},
      {"EM_REPLACESEL (another program)", 0, 1,
       [this] { SendMessageA(txtEdit(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("Z")); },
       "ZBCD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    activate(FieldKind::Txt, ABCD);
    ASSERT_FALSE(readOnly(IDC_TXT_EDIT));
    selectRange(txtEdit(), c.selStart, c.selEnd);
    c.edit();
    expectTheValueIsTheText(c.expected);
  }
}

// Undo takes the edit back, and the value with it, whichever way it is asked for.
TEST_F(TxtEditTest, UndoBringsBackTheTextAndTheValue) {
  const struct {
    const char* what;
    std::function<void()> undo;
  } ways[] = {
      {"EM_UNDO", [this] { SendMessageA(txtEdit(), EM_UNDO, 0, 0); }},
      {"WM_UNDO (the context menu's Undo)", [this] { SendMessageA(txtEdit(), WM_UNDO, 0, 0); }},
      {"Ctrl+Z", [this] { typeChar(IDC_TXT_EDIT, CTRL_Z_CHAR); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    activate(FieldKind::Txt, ABCD);
    selectRange(txtEdit(), 1, 3);
    SendMessageA(txtEdit(), WM_CLEAR, 0, 0);
    ASSERT_EQ(bits(), 0x4144u);
    way.undo();
    expectTheValueIsTheText("ABCD");
  }
}

// A change from outside that leaves a text the field cannot stand for (longer than four bytes) is
// taken back: the field shows the value again.
TEST_F(TxtEditTest, AChangeToNoTxtTextIsTakenBack) {
  activate(FieldKind::Txt, ABCD);
  selectRange(txtEdit(), 4, 4);
  SendMessageA(txtEdit(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("EF"));
  expectTheValueIsTheText("ABCD");
  SendMessageA(txtEdit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("HELLO"));
  expectTheValueIsTheText("ABCD");
}

// While another field is active, or the value is no text, the TXT edit is read-only: nothing the
// edit takes from the keyboard changes it, and a text set from outside is not the value.
TEST_F(TxtEditTest, ALockedOrInactiveTxtChangesNoValue) {
  activate(FieldKind::Hex, ABCD);
  selectRange(txtEdit(), 0, 4);
  pressKey(VK_DELETE);
  SendMessageA(txtEdit(), WM_CLEAR, 0, 0);
  EXPECT_EQ(text(IDC_TXT_EDIT), "ABCD");
  EXPECT_EQ(bits(), ABCD);

  activate(FieldKind::Txt, 0x41004200);  // "A B ": locked
  ASSERT_TRUE(readOnly(IDC_TXT_EDIT));
  selectRange(txtEdit(), 0, 4);
  pressKey(VK_DELETE);
  SendMessageA(txtEdit(), WM_CUT, 0, 0);
  EXPECT_EQ(bits(), 0x41004200u);
}
}  // namespace
