// The fuzz target of the RTF reader and the note conversion: any input is read without failing, what the
// reader makes of it is written and read back equal, and converts to HTML without failing.
#include "platform/rtf/RtfDocument.h"
#include "reports/rtf/RtfToHtml.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::rtf::Document read = platform::rtf::Read(text);
    if (!(platform::rtf::Read(platform::rtf::Write(read)) == read))
        std::abort();
    static_cast<void>(RtfToHtml(text));
    return 0;
}
