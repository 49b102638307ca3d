// What Windows reads from the built numvue.exe before and beside running it: the manifest (the
// RT_MANIFEST resource 1, read when the process is created) and the version block (what Explorer's
// Details tab shows, read with GetFileVersionInfoW). Wine starts a program whatever its manifest
// says, so the manifest is read here as Windows reads it: as XML that must be well formed, whose
// elements count only where they stand and in their namespace.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "tests/process/numvue_process.h"
#include "tests/process/utf8_path.h"

namespace {
// One element of an XML document: where it stands (its ancestors' names and its own, joined by
// '/'), its attributes as written, and the text directly inside it.
struct Element {
  std::string path;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;

  std::string attribute(const std::string& name) const {
    for (const auto& a : attributes)
      if (a.first == name) return a.second;
    return "\x01(none)";
  }
};

// The elements of the document in order. Empty, with `error` set, where it is not well formed
// (as far as a manifest needs: a declaration, comments, elements with attributes, text).
std::vector<Element> readXml(const std::string& xml, std::string& error) {
  std::vector<Element> elements;
  std::vector<size_t> open;  // indexes of the elements not yet closed
  size_t at = 0, roots = 0;
  auto fail = [&](const std::string& why) {
    error = why + " at byte " + std::to_string(at);
    return std::vector<Element>{};
  };
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  if (xml.compare(0, 3, "\xEF\xBB\xBF") == 0) at = 3;
  while (at < xml.size()) {
    if (xml[at] != '<') {
      const size_t end = xml.find('<', at);
      const std::string text = xml.substr(at, end - at);
      if (open.empty() && text.find_first_not_of(" \t\r\n") != std::string::npos) return fail("text outside the root");
      if (!open.empty()) elements[open.back()].text += text;
      at = end == std::string::npos ? xml.size() : end;
    } else if (xml.compare(at, 4, "<!--") == 0) {
      const size_t end = xml.find("-->", at);
      if (end == std::string::npos) return fail("unclosed comment");
      at = end + 3;
    } else if (xml.compare(at, 2, "<?") == 0) {
      const size_t end = xml.find("?>", at);
      if (end == std::string::npos || (at != 0 && at != 3)) return fail("misplaced declaration");
      at = end + 2;
    } else if (xml.compare(at, 2, "</") == 0) {
      const size_t end = xml.find('>', at);
      if (end == std::string::npos || open.empty()) return fail("stray end tag");
      const std::string name = xml.substr(at + 2, end - at - 2);
      const std::string& path = elements[open.back()].path;
      if (path.size() < name.size() || path.compare(path.size() - name.size(), name.size(), name) != 0 ||
          (path.size() > name.size() && path[path.size() - name.size() - 1] != '/'))
        return fail("</" + name + "> closes " + path);
      open.pop_back();
      at = end + 1;
    } else {
      size_t i = at + 1;
      while (i < xml.size() && !isSpace(xml[i]) && xml[i] != '>' && xml[i] != '/') ++i;
      Element element;
      const std::string name = xml.substr(at + 1, i - at - 1);
      if (name.empty()) return fail("a tag without a name");
      element.path = open.empty() ? name : elements[open.back()].path + "/" + name;
      if (open.empty() && roots++ > 0) return fail("a second root");
      for (;;) {
        while (i < xml.size() && isSpace(xml[i])) ++i;
        if (i >= xml.size()) return fail("unclosed tag <" + name);
        if (xml[i] == '>' || xml.compare(i, 2, "/>") == 0) break;
        const size_t equals = xml.find('=', i);
        if (equals == std::string::npos || equals + 1 >= xml.size() || (xml[equals + 1] != '"' && xml[equals + 1] != '\''))
          return fail("an attribute without a quoted value in <" + name);
        const size_t close = xml.find(xml[equals + 1], equals + 2);
        if (close == std::string::npos) return fail("an unclosed attribute value in <" + name);
        element.attributes.emplace_back(xml.substr(i, equals - i), xml.substr(equals + 2, close - equals - 2));
        i = close + 1;
        if (i < xml.size() && !isSpace(xml[i]) && xml[i] != '>' && xml[i] != '/') return fail("attributes run together");
      }
      const bool selfClosing = xml[i] == '/';
      elements.push_back(element);
      if (!selfClosing) open.push_back(elements.size() - 1);
      at = i + (selfClosing ? 2 : 1);
    }
  }
  if (!open.empty()) return fail("<" + elements[open.back()].path + "> is never closed");
  if (roots != 1) return fail("no root element");
  return elements;
}

std::string manifestOf(const std::string& exe) {
  HMODULE module = LoadLibraryExW(widePath(exe).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module) return "";
  std::string manifest;
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
  if (bytes) manifest.assign(bytes, SizeofResource(module, found));
  FreeLibrary(module);
  return manifest;
}

const Element* find(const std::vector<Element>& elements, const std::string& path) {
  for (const Element& element : elements)
    if (element.path == path) return &element;
  return nullptr;
}

class ProgramResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    manifest_ = manifestOf(numvueExePath());
    ASSERT_FALSE(manifest_.empty()) << "no manifest resource in " << numvueExePath();
    std::string error;
    elements_ = readXml(manifest_, error);
    ASSERT_TRUE(error.empty()) << "the manifest is no well-formed XML: " << error << "\n" << manifest_;
  }

  const Element& element(const std::string& path) const {
    const Element* found = find(elements_, path);
    static const Element missing{"(missing)", {}, ""};
    EXPECT_NE(found, nullptr) << "no <" << path << ">";
    return found ? *found : missing;
  }

  std::string manifest_;
  std::vector<Element> elements_;
};

// Per-monitor v2 on Windows 10 1703 and later; per-monitor on 8.1, which knows only dpiAware
// ("true/pm"), and on Windows 10 before 1703, which takes the second word of dpiAwareness; the
// system's DPI on Vista, 7 and 8, which read "true" at the start of dpiAware. Each in its own
// namespace, inside <application><windowsSettings> of the asm.v3 namespace.
TEST_F(ProgramResourcesTest, TheManifestDeclaresPerMonitorDpiAwareness) {
  const std::string settings = "assembly/application/windowsSettings/";
  const Element& application = element("assembly/application");
  EXPECT_EQ(application.attribute("xmlns"), "urn:schemas-microsoft-com:asm.v3");
  const Element& aware = element(settings + "dpiAware");
  EXPECT_EQ(aware.attribute("xmlns"), "http://schemas.microsoft.com/SMI/2005/WindowsSettings");
  EXPECT_EQ(aware.text, "true/pm");
  const Element& awareness = element(settings + "dpiAwareness");
  EXPECT_EQ(awareness.attribute("xmlns"), "http://schemas.microsoft.com/SMI/2016/WindowsSettings");
  EXPECT_EQ(awareness.text, "PerMonitorV2, PerMonitor");
}

TEST_F(ProgramResourcesTest, TheManifestNamesTheProgramItsControlsItsRightsAndItsSystems) {
  const std::string processor = sizeof(void*) == 8 ? "amd64" : "x86";
  const Element& identity = element("assembly/assemblyIdentity");
  EXPECT_EQ(identity.attribute("name"), "Numvue");
  EXPECT_EQ(identity.attribute("processorArchitecture"), processor);
  EXPECT_EQ(identity.attribute("version"), "1.2.0.9");
  EXPECT_EQ(identity.attribute("type"), "win32");
  EXPECT_EQ(element("assembly").attribute("xmlns"), "urn:schemas-microsoft-com:asm.v1");
  EXPECT_EQ(element("assembly/description").text, "Numvue");

  const Element& controls = element("assembly/dependency/dependentAssembly/assemblyIdentity");
  EXPECT_EQ(controls.attribute("name"), "Microsoft.Windows.Common-Controls");
  EXPECT_EQ(controls.attribute("version"), "6.0.0.0");
  EXPECT_EQ(controls.attribute("processorArchitecture"), processor);
  EXPECT_EQ(controls.attribute("publicKeyToken"), "6595b64144ccf1df");

  const Element& level = element("assembly/trustInfo/security/requestedPrivileges/requestedExecutionLevel");
  EXPECT_EQ(level.attribute("level"), "asInvoker");
  EXPECT_EQ(level.attribute("uiAccess"), "false");

  std::vector<std::string> systems;
  for (const Element& e : elements_)
    if (e.path == "assembly/compatibility/application/supportedOS") systems.push_back(e.attribute("Id"));
  const std::vector<std::string> vistaTo10 = {
      "{e2011457-1546-43c5-a5fe-008deee3d3f0}", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
      "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
      "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"};
  EXPECT_EQ(systems, vistaTo10);
}

// The reader itself: a manifest that Windows would refuse is refused here too.
TEST(ManifestReader, RefusesWhatIsNotWellFormed) {
  const char* broken[] = {
      "<assembly><application></assembly>",
      "<assembly><a x=\"1\"></b></assembly>",
      "<assembly/><second/>",
      "<assembly><a x=1/></assembly>",
      "<assembly><!-- open </assembly>",
      "<assembly",
      "text<assembly/>",
  };
  for (const char* xml : broken) {
    std::string error;
    EXPECT_TRUE(readXml(xml, error).empty() && !error.empty()) << xml;
  }
  std::string error;
  const auto fine = readXml("<?xml version=\"1.0\"?>\n<a x='1'><!-- c --><b y=\"2\"/>t</a>\n", error);
  EXPECT_TRUE(error.empty()) << error;
  ASSERT_EQ(fine.size(), 2u);
  EXPECT_EQ(fine[1].path, "a/b");
  EXPECT_EQ(fine[1].attribute("y"), "2");
  EXPECT_EQ(fine[0].text, "t");
}

std::wstring versionString(const std::vector<BYTE>& block, const std::wstring& name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring path = L"\\StringFileInfo\\040904E4\\" + name;
  if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || !value) return L"(none)";
  std::wstring text(static_cast<const wchar_t*>(value), length);
  while (!text.empty() && text.back() == L'\0') text.pop_back();
  return text;
}

TEST(ProgramVersionBlock, ReadsBackAsExplorerShowsIt) {
  const std::wstring exe = widePath(numvueExePath());
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
  ASSERT_GT(size, 0u) << "no version block";
  std::vector<BYTE> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, size, block.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  ASSERT_GE(length, sizeof *fixed);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010002u) << "1.2";
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00000009u) << "0.9";
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010002u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00000009u);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
  EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
  EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u) << "no debug, pre-release or patched build";

  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
  ASSERT_GE(length, 4u);
  EXPECT_EQ(translation[0], 0x0409) << "US English";
  EXPECT_EQ(translation[1], 0x04E4) << "Windows-1252";

  const struct {
    const wchar_t* name;
    const wchar_t* value;
  } strings[] = {{L"Comments", L"Numvue"},         {L"FileDescription", L"Numvue"}, {L"InternalName", L"Numvue"},
                 {L"ProductName", L"Numvue"},      {L"FileVersion", L"1.2.0.9"},    {L"ProductVersion", L"1.2.0.9"},
                 {L"OriginalFilename", L"numvue.exe"}};
  for (const auto& s : strings) EXPECT_EQ(versionString(block, s.name), s.value) << utf8Path(s.name);
}
}  // namespace
