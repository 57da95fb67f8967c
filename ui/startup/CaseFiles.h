#pragma once
// Case files on disk: the case file written together with its digest companion (the case file's path
// followed by ".chk", one line with the 32 lower-case hexadecimal characters of the file's MD5 and CR LF),
// which tells on opening whether the file was changed outside the program.
#include <filesystem>

class TCasCls;
struct TCaseFileContent;

std::filesystem::path CompanionPath(const std::filesystem::path& caseFile);

// Writes the case as `content` (the case's FileContent) holds it, then its companion; each goes to a
// temporary file first and replaces the old one only once complete, so a failure leaves the previous file
// and companion as they were. A read-only file is refused, and so is a target that is not a regular file (a
// pipe, a device, a folder) once its symbolic links are followed; a symbolic link to a file is written
// through.
// 0 done; -1 the case could not be written (nothing changed); -2 the case was written but its companion
// could not be (the old companion, if any, no longer matches, so the next opening asks).
int SaveCaseWithCompanion(TCasCls& cas, const std::filesystem::path& caseFile,
                          const TCaseFileContent& content);

// True when the companion exists, its first line can be read and equals the file's digest exactly.
bool CompanionMatches(const std::filesystem::path& caseFile);

// True when the file is a regular file (links followed) that can be opened for reading.
bool FileIsReadable(const std::filesystem::path& file);
