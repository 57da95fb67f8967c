// rtf2html: converts an operator's note, RTF or plain text, into the HTML fragment that a report cell holds,
// as the simplified method's report writes it.
//
//   rtf2html [FILE]
//
// Reads FILE, or standard input without one; a text that is not UTF-8 is read as Windows-1252. Writes the
// fragment in UTF-8 to standard output. Exit status 0 when converted, 1 when the file cannot be read.
#include "platform/Encoding.h"
#include "platform/FileIO.h"
#include "platform/StratovaError.h"
#include "reports/rtf/RtfToHtml.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

namespace
{

// True when the bytes are well-formed UTF-8: decoding and encoding again gives them back.
bool IsUtf8(const std::string& bytes)
{
    std::string again;
    for (const char32_t c : platform::DecodeUtf8(bytes))
        platform::AppendUtf8(again, c);
    return again == bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2)
    {
        std::fputs("usage: rtf2html [FILE]\n", stderr);
        return 2;
    }
    try
    {
        std::string bytes;
        if (argc == 2)
            bytes = platform::ReadFileBytes(argv[1]);
        else
            bytes.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        const std::string note = IsUtf8(bytes) ? bytes : platform::Windows1252ToUtf8(bytes);
        std::cout << RtfToHtml(note) << '\n';
        return 0;
    }
    catch (const platform::StratovaError& e)
    {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
