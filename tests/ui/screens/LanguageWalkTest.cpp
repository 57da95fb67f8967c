// One language at a time: every window of the program opened in French and in English shows no text
// that the sentence table gives only in the other language (captions, labels, buttons, group titles,
// menus, list items, column titles, hints), and neither does any message shown on the way. The program's
// fixed title is the same in both languages, and the language menu names each language in its own words;
// Tablisk is a program of its own, outside the sentence table. Each window in each language is a test of its
// own.
#include "tests/ui/screens/ProgramWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace uitest;

namespace
{

// The sentence that names a language, in that language.
constexpr int kLanguageName = 1;

// A shown text as the sentence table holds it: without the accelerator marks and the blanks around it.
QString Plain(QString text)
{
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

// The texts of the other language that the sentence table gives, with the numbers of their sentences.
std::map<QString, std::vector<int>> OtherLanguageTexts(const TLanguagesMgrCls& sentences, int language)
{
    std::map<QString, std::vector<int>> texts;
    for (int n = 1; n <= sentences.SentenceCount(); ++n)
    {
        const QString other = Plain(QString::fromStdString(sentences.GetSentenceIn(n, 1 - language)));
        if (!other.isEmpty())
            texts[other].push_back(n);
    }
    return texts;
}

// Every text the window shows or offers (its menus, hints, list items and column titles).
QStringList ShownTexts(QWidget& window)
{
    QStringList texts{window.windowTitle()};
    const auto add = [&texts](const QString& text)
    {
        for (const QString& line : text.split(QLatin1Char('\n')))
            texts << line;
        texts << text;
    };
    for (QWidget* w : window.findChildren<QWidget*>())
    {
        // What this window shows: not the hidden windows it keeps (the design window's About box).
        if (w->window() != &window || !w->isVisibleTo(&window))
            continue;
        add(w->toolTip());
        add(w->statusTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            add(group->title());
        else if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
        else if (auto* list = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < list->count(); ++i)
                add(list->itemText(i));
        else if (auto* items = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < items->count(); ++i)
                add(items->item(i)->text());
        else if (auto* tree = qobject_cast<QTreeWidget*>(w))
        {
            for (int c = 0; c < tree->columnCount(); ++c)
                add(tree->headerItem()->text(c));
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                for (int c = 0; c < tree->columnCount(); ++c)
                    add(tree->topLevelItem(i)->text(c));
        }
        else if (auto* table = qobject_cast<QTableWidget*>(w))
        {
            for (int c = 0; c < table->columnCount(); ++c)
                if (const QTableWidgetItem* title = table->horizontalHeaderItem(c))
                    add(title->text());
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (const QTableWidgetItem* cell = table->item(r, c))
                        add(cell->text());
        }
    }
    for (const QAction* action : window.findChildren<QAction*>())
    {
        const auto* owner = qobject_cast<const QWidget*>(action->parent());
        if (owner != nullptr && owner->window() != &window && owner->parentWidget() != nullptr &&
            owner->parentWidget()->window() != &window)
            continue;
        add(action->text());
        add(action->statusTip());
        add(action->toolTip());
    }
    return texts;
}

// The texts of the other language among the shown ones, with the sentences that give them.
QStringList Foreign(const QStringList& shown, const TLanguagesMgrCls& sentences, int language,
                    const std::map<QString, std::vector<int>>& other)
{
    const QString title = Plain(QString::fromUtf8(ui::kProgramTitle));
    std::set<QString> found;
    for (const QString& text : shown)
    {
        const QString plain = Plain(text);
        const auto match = other.find(plain);
        if (plain.isEmpty() || plain == title || match == other.end())
            continue;
        // The language menu names each language in its own words.
        if (match->second == std::vector<int>{kLanguageName})
            continue;
        // A text that is also a sentence of this language (a name, a unit) belongs to both.
        bool ownToo = false;
        for (int n : match->second)
            ownToo = ownToo || Plain(QString::fromStdString(sentences.GetSentenceIn(n, language))) == plain;
        if (!ownToo)
            found.insert("\"" + plain + "\" (sentence " + QString::number(match->second.front()) + ")");
    }
    return {found.begin(), found.end()};
}

// Tablisk is a program of its own, outside the sentence table.
std::vector<TWindowInLanguage> WindowsOfTheSentenceTable()
{
    std::vector<TWindowInLanguage> windows = WindowsInBothLanguages();
    std::erase_if(windows, [](const TWindowInLanguage& w) { return w.window->name == "Tablisk"; });
    return windows;
}

} // namespace

class LanguageWalk : public testing::TestWithParam<TWindowInLanguage>
{
protected:
    static void TearDownTestSuite() { StopSharedProgram(); }
};

TEST_P(LanguageWalk, TheWindowAndItsMessagesSpeakOnlyTheProgramsLanguage)
{
    const auto [row, language] = GetParam();
    TStartedProgram& program = SharedProgram(language);
    const TLanguagesMgrCls& sentences = *program.Session().Sentences();
    const auto other = OtherLanguageTexts(sentences, language);
    program.Ui().Clear();
    QStringList foreign;
    row->open(program,
              [&](QWidget& window) { foreign = Foreign(ShownTexts(window), sentences, language, other); });
    EXPECT_EQ(foreign.join(QStringLiteral(", ")), QString());
    QStringList messages;
    for (const auto& box : program.Ui().Boxes())
        messages << box.text;
    EXPECT_EQ(Foreign(messages, sentences, language, other).join(QStringLiteral(", ")), QString());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, LanguageWalk, testing::ValuesIn(WindowsOfTheSentenceTable()),
                         [](const auto& info) { return TestNameOf(info.param); });
