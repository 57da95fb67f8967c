// stratova-sentence-gaps: lists every sentence number that a set of text files refers to and that the
// sentence table leaves without a text. A text refers to sentences with the word "sentence" or
// "sentences" followed by numbers, lists ("52, 55 and 58") and ranges ("1026 to 1078", "189-263"), or in a
// Markdown table through a column whose heading names sentences (cells such as "427 to 542" or
// "0: 136; 1: 94; 2 to 43: 359 to 400", where the sentences follow each colon).
//
// usage: stratova-sentence-gaps SENTENCE_SQL_FOLDER TEXT_FILE...
// The table is built from data/database/sentences_schema.sql beside the folder and the folder's *.sql,
// as the installed one is. Exit status 0 when every number has its texts, 1 when some have not.
#include "foundation/DatabaseBuilder.h"
#include "foundation/LanguagesDBCls.h"
#include "platform/FileIO.h"
#include "windowtexts/SentenceSlices.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Reads "N", "N to M", "N-M", "N, M and K" from the start of text; stops at the first word that is
// none of these.
std::vector<int> NumbersAt(std::string_view text)
{
    std::vector<int> numbers;
    bool range = false;
    std::size_t at = 0;
    auto skipBlanks = [&]
    {
        while (at < text.size() && text[at] == ' ')
            ++at;
    };
    for (;;)
    {
        skipBlanks();
        int value = 0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
        if (error != std::errc())
            break;
        at = static_cast<std::size_t>(end - text.data());
        if (range && !numbers.empty() && value >= numbers.back() && value - numbers.back() < 5000)
            for (int n = numbers.back() + 1; n <= value; ++n)
                numbers.push_back(n);
        else
            numbers.push_back(value);
        range = false;
        skipBlanks();
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("to "))
            range = true, at += 3;
        else if (rest.starts_with("-"))
            range = true, at += 1;
        else if (rest.starts_with(","))
            at += 1;
        else if (rest.starts_with("and "))
            at += 4;
        else if (rest.starts_with("or "))
            at += 3;
        else
            break;
        skipBlanks();
        if (text.substr(at).starts_with("sentence "))
            at += 9;
    }
    return numbers;
}

std::vector<std::string> Cells(const std::string& row)
{
    std::vector<std::string> cells;
    std::stringstream stream(row);
    std::string cell;
    std::getline(stream, cell, '|'); // text before the first bar
    while (std::getline(stream, cell, '|'))
        cells.push_back(cell);
    if (!cells.empty() && cells.back().find_first_not_of(' ') == std::string::npos)
        cells.pop_back();
    return cells;
}

struct TReference
{
    std::string where;
};

class TReferenceScanner
{
public:
    void Scan(const std::filesystem::path& file)
    {
        std::ifstream in(file);
        std::string line;
        int lineNumber = 0;
        std::vector<bool> sentenceColumns;
        while (std::getline(in, line))
        {
            ++lineNumber;
            const std::string where = file.filename().string() + ":" + std::to_string(lineNumber);
            ScanWords(line, where);
            ScanTableRow(line, where, sentenceColumns);
        }
    }

    const std::map<int, TReference>& References() const { return m_references; }

private:
    void Add(const std::vector<int>& numbers, const std::string& where)
    {
        for (const int n : numbers)
            m_references.try_emplace(n, TReference{where});
    }

    void ScanWords(const std::string& line, const std::string& where)
    {
        const std::string lower = Lower(line);
        for (std::size_t at = lower.find("sentence"); at != std::string::npos;
             at = lower.find("sentence", at + 1))
        {
            std::size_t after = at + 8;
            if (after < lower.size() && lower[after] == 's')
                ++after;
            if (after < lower.size() && lower[after] == ' ')
                Add(NumbersAt(std::string_view(line).substr(after + 1)), where);
        }
    }

    void ScanTableRow(const std::string& line, const std::string& where, std::vector<bool>& sentenceColumns)
    {
        if (!line.starts_with("|"))
        {
            sentenceColumns.clear();
            return;
        }
        const std::vector<std::string> cells = Cells(line);
        if (sentenceColumns.empty())
        {
            for (const std::string& cell : cells)
                sentenceColumns.push_back(Lower(cell).find("sentence") != std::string::npos);
            return;
        }
        for (std::size_t i = 0; i < cells.size() && i < sentenceColumns.size(); ++i)
            if (sentenceColumns[i])
                ScanCell(cells[i], where);
    }

    void ScanCell(const std::string& cell, const std::string& where)
    {
        if (cell.find(':') == std::string::npos)
        {
            Add(NumbersAt(cell), where);
            return;
        }
        std::stringstream pairs(cell);
        std::string pair;
        while (std::getline(pairs, pair, ';'))
            if (const auto colon = pair.find(':'); colon != std::string::npos)
                Add(NumbersAt(std::string_view(pair).substr(colon + 1)), where);
    }

    std::map<int, TReference> m_references;
};

// Sentences that a window leaves empty on purpose (a blank caption): the slices give them an empty text.
std::set<int> SentencesLeftEmptyOnPurpose()
{
    std::set<int> empty;
    for (const auto& slice : windowtexts::kSentenceSlices)
        for (int entry = slice.firstEntry; entry <= slice.lastEntry; ++entry)
            if (slice.texts[static_cast<std::size_t>(entry)].empty())
                empty.insert(slice.firstSentence + entry - slice.firstEntry);
    return empty;
}

std::vector<TSentenceDB> LoadSentences(const std::filesystem::path& sqlFolder)
{
    std::vector<std::filesystem::path> scripts{sqlFolder.parent_path() / "sentences_schema.sql"};
    for (const auto& file : DesignSchemaFiles(sqlFolder))
        scripts.push_back(file);
    std::random_device random;
    const auto database = std::filesystem::temp_directory_path() /
                          ("stratova-sentence-gaps-" + std::to_string(random()) + ".sqlite");
    const std::string key = "sentence-gaps";
    BuildDatabaseFromFiles(database, key, scripts);
    std::vector<TSentenceDB> sentences;
    std::vector<std::string> columns;
    TLanguagesDBCls reader;
    reader.Open(database, key);
    const int result = reader.LoadSentences(0, TLanguagesDBCls::kAllSentences, sentences, columns);
    reader.Close();
    std::filesystem::remove(database);
    if (result != 0)
        throw std::runtime_error("the sentence table cannot be read");
    return sentences;
}

std::string Gap(int n, const std::vector<TSentenceDB>& sentences, const std::set<int>& emptyOnPurpose)
{
    if (n < 1 || n > static_cast<int>(sentences.size()))
        return "no row";
    const TSentenceDB& row = sentences[static_cast<std::size_t>(n - 1)];
    if (emptyOnPurpose.count(n))
        return "";
    if (row.Text0.empty() && row.Text1.empty())
        return "no text";
    if (row.Text0.empty())
        return "no French text";
    if (row.Text1.empty())
        return "no English text";
    return "";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::cerr << "usage: stratova-sentence-gaps SENTENCE_SQL_FOLDER TEXT_FILE...\n";
        return 2;
    }
    try
    {
        const std::vector<TSentenceDB> sentences = LoadSentences(argv[1]);
        TReferenceScanner scanner;
        for (int i = 2; i < argc; ++i)
            scanner.Scan(argv[i]);
        const std::set<int> emptyOnPurpose = SentencesLeftEmptyOnPurpose();
        int gaps = 0;
        for (const auto& [n, reference] : scanner.References())
            if (const std::string gap = Gap(n, sentences, emptyOnPurpose); !gap.empty())
            {
                std::cout << n << '\t' << gap << "\t(" << reference.where << ")\n";
                ++gaps;
            }
        std::cout << scanner.References().size() << " sentence numbers referred to, " << sentences.size()
                  << " rows, " << gaps << " without text\n";
        return gaps == 0 ? 0 : 1;
    }
    catch (const std::exception& e)
    {
        std::cerr << "stratova-sentence-gaps: " << e.what() << '\n';
        return 1;
    }
}
