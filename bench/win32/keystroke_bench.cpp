// One HEX keystroke sent from another process, as a user's keystroke arrives from outside the
// dialog's own code: WM_CHAR to the HEX edit of numvue.exe, waiting for the result, against the
// same keystroke into the HEX edit of the template dialog, where it is a plain edit. The typed
// character alternates between F and Backspace on a seven-digit text, so every keystroke changes
// the value. Before each keystroke the target is left to finish what the previous one started
// (repaints), outside the measurement; the two programs take turns in blocks.
// Usage: keystroke_bench NUMVUE.EXE TEMPLATE.EXE [KEYSTROKES]
#include <cstdlib>
#include <string>
#include "bench/win32/bench_process.h"
#include "res/resource_ids.h"

namespace {
constexpr int BLOCK = 50;
constexpr char BACKSPACE = 0x08;
constexpr DWORD IDLE_WAIT_MS = 1000;

struct Target {
  StartedProgram program;
  HWND edit = nullptr;
  std::vector<double> samples;
};

bool prepare(Target& target, const char* path) {
  target.program = startProgram(path);
  if (!target.program.window) return false;
  WaitForInputIdle(target.program.process.hProcess, IDLE_WAIT_MS);
  target.edit = GetDlgItem(target.program.window, IDC_HEX_EDIT);
  if (!target.edit) return false;
  SendMessageA(target.edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("1234567"));
  SendMessageA(target.edit, EM_SETSEL, 7, 7);
  return true;
}

void typeBlock(Target& target, int count) {
  for (int i = 0; i < count; ++i) {
    const char c = target.samples.size() % 2 == 0 ? 'F' : BACKSPACE;
    WaitForInputIdle(target.program.process.hProcess, IDLE_WAIT_MS);
    double start = nowMilliseconds();
    SendMessageA(target.edit, WM_CHAR, static_cast<unsigned char>(c), 1);
    target.samples.push_back(nowMilliseconds() - start);
  }
}

std::string textOf(HWND edit) {
  char text[32] = "";
  SendMessageA(edit, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: keystroke_bench NUMVUE.EXE TEMPLATE.EXE [KEYSTROKES]\n");
    return 2;
  }
  const int keystrokes = argc > 3 ? std::atoi(argv[3]) : 1000;
  Target numvue, templ;
  if (!prepare(numvue, argv[1]) || !prepare(templ, argv[2])) {
    std::fprintf(stderr, "a program did not show its dialog\n");
    endProgram(numvue.program);
    endProgram(templ.program);
    return 1;
  }
  typeBlock(numvue, 20);  // warm both up, then start counting afresh (an even count keeps the text)
  typeBlock(templ, 20);
  numvue.samples.clear();
  templ.samples.clear();
  while (static_cast<int>(numvue.samples.size()) < keystrokes) {
    typeBlock(numvue, BLOCK);
    typeBlock(templ, BLOCK);
  }
  // Both programs really took the keystrokes: the last one was a Backspace.
  std::string shownNumvue = textOf(numvue.edit), shownTemplate = textOf(templ.edit);
  char decText[32] = "";
  SendMessageA(GetDlgItem(numvue.program.window, IDC_DEC_EDIT), WM_GETTEXT, sizeof decText,
               reinterpret_cast<LPARAM>(decText));
  endProgram(numvue.program);
  endProgram(templ.program);
  if (shownNumvue != "1234567" || shownTemplate != "1234567" || std::string(decText) != "19088743") {
    std::fprintf(stderr, "keystrokes went astray: numvue HEX '%s' DEC '%s', template '%s'\n", shownNumvue.c_str(),
                 decText, shownTemplate.c_str());
    return 1;
  }
  double n = median(numvue.samples), t = median(templ.samples);
  std::printf("numvue.exe HEX keystroke       median %.3f ms (p10 %.3f, p90 %.3f)\n", n,
              percentile(numvue.samples, 10), percentile(numvue.samples, 90));
  std::printf("template dialog HEX keystroke  median %.3f ms (p10 %.3f, p90 %.3f)\n", t,
              percentile(templ.samples, 10), percentile(templ.samples, 90));
  std::printf("ratio %.3f (%zu keystrokes each)\n", n / t, numvue.samples.size());
  return 0;
}
