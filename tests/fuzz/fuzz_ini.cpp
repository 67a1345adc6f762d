// Settings files from anywhere: any bytes parse, values read back as written, a
// write touches nothing else, and the text written reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/IniDocument.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string text(reinterpret_cast<const char*>(Data), Size);
  TIniDocument doc(text);
  Check(doc.Text() == text);  // reading alone changes nothing

  const char* sections[] = {"Settings", "SLH Box", "rgb box", "X"};
  const char* keys[] = {"Left", "Pos", "RBox R", "Repo"};
  for (const char* s : sections)
    for (const char* k : keys) (void)IniValueToInt(doc.Value(s, k), 7);

  const auto otherBefore = doc.Value("Settings", "Top");
  doc.SetValue("settings", "LEFT", "-99999");
  doc.SetValue("New Section", "Key", " spaced value\r\nnext ");
  Check(IniValueToInt(doc.Value("Settings", "Left"), 0) == -99999);
  Check(doc.Value("new section", "key") == std::string("spaced value  next"));
  Check(doc.Value("Settings", "Top") == otherBefore);

  TIniDocument again(doc.Text());
  Check(again.Text() == doc.Text());
  Check(again.Value("Settings", "Left") == doc.Value("Settings", "Left"));
  return 0;
}
