#pragma once
// The output file of one design report. Its lines are kept as Windows-1252 bytes and published whole when
// the report is closed: written beside the target under a temporary name, flushed to disk and renamed over
// it. A report that fails half-way, or that is abandoned, therefore never leaves a partial file, and an
// older report of the same name stays as it was until the new one is complete.
#include <filesystem>
#include <string>
#include <string_view>

class TReportFile
{
public:
    explicit TReportFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return m_path; }
    bool IsOpen() const { return m_state == State::Open; }

    // Starts a new report. Never throws: when the file cannot be written there (missing folder, no right
    // to write, a folder of that name), the first WriteLine throws the error that names the path.
    void Open();
    // Appends the UTF-8 line and CR LF. A character that Windows-1252 cannot hold is written as its
    // numeric character reference. Throws platform::StratovaError naming the path when the file is not
    // open (never opened, failed to open or already closed).
    void WriteLine(std::string_view line);
    // Publishes the report. Throws platform::StratovaError naming the path when it is not open or
    // cannot be written; no file is left behind then.
    void Close();

private:
    enum class State
    {
        NotOpened,
        Open,
        OpenFailed,
        Closed,
    };

    [[noreturn]] void FailNotOpen() const;

    std::filesystem::path m_path;
    State m_state = State::NotOpened;
    int m_openError = 0;
    std::string m_bytes;
};
