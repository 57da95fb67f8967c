// An adherence model is listed, read by interface kind, written and deleted with its kinds and
// coefficients as one change.
#include "editors/AdherenceModels.h"
#include "tests/editors/AdherenceRows.h"
#include "tests/foundation/DesignDatabaseFixture.h"

using namespace adherencetest;

namespace
{

TAdherenceGrid Filled(double base)
{
    TAdherenceGrid grid;
    for (std::size_t k = 0; k < grid.size(); ++k)
        for (std::size_t c = 0; c < grid[k].size(); ++c)
            grid[k][c] = base + static_cast<double>(k) / 100.0 + static_cast<double>(c) / 10.0;
    return grid;
}

} // namespace

class AdherenceModels : public DesignDatabaseTest
{
protected:
    int Rows() { return Count("ModelAdherence") + Count("TypeAdherence") + Count("AdherenceCouches"); }
};

TEST_F(AdherenceModels, ModelsAreListedInTableOrder)
{
    Build(ModelSql(3, "Collé", {1}) + ModelSql(1, "Décollé", {2}));
    std::vector<std::string> names{"ancien"};
    std::vector<std::int32_t> ids{99};
    ASSERT_EQ(ListAdherenceModels(m_db, names, ids), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"Décollé", "Collé"}));
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 3}));
}

TEST_F(AdherenceModels, CoefficientsArePlacedByKindAndOtherCellsStayEmpty)
{
    // Kinds stored out of order, and a model with four kinds only.
    Build(ModelSql(1, "Complet", {10, 3, 1, 2, 4, 5, 6, 7, 8, 9}) + ModelSql(2, "Quatre", {7, 2, 9, 4}));
    TAdherenceGrid grid;
    ASSERT_EQ(ReadAdherenceGrid(m_db, 1, grid), 0);
    ASSERT_EQ(ReadAdherenceGrid(m_db, 2, grid), 0); // the second read must not keep the first's cells
    for (int kind = 1; kind <= 10; ++kind)
        for (int c = 1; c <= 4; ++c)
        {
            SCOPED_TRACE("kind " + std::to_string(kind) + " class " + std::to_string(c));
            const auto& cell = grid[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(c - 1)];
            if (kind == 7 || kind == 2 || kind == 9 || kind == 4)
                EXPECT_DOUBLE_EQ(cell.value_or(-1), Expected(kind, c));
            else
                EXPECT_FALSE(cell);
        }
}

TEST_F(AdherenceModels, ANewModelGetsTenKindsAndFortyCoefficientsRoundedToTwoDecimals)
{
    Build();
    TAdherenceGrid grid = Filled(0.0);
    grid[0][0] = 0.356;
    grid[0][1] = 2.0 / 3.0;
    grid[0][2].reset();
    ASSERT_EQ(WriteAdherenceModel(m_db, {4, "Neuf", false, 0}, true, grid), 0);
    EXPECT_EQ(Count("ModelAdherence"), 1);
    EXPECT_EQ(Count("TypeAdherence"), 10);
    EXPECT_EQ(Count("AdherenceCouches"), 40);
    TAdherenceGrid stored;
    ASSERT_EQ(ReadAdherenceGrid(m_db, 4, stored), 0);
    EXPECT_DOUBLE_EQ(*stored[0][0], 0.36);
    EXPECT_DOUBLE_EQ(*stored[0][1], 0.67);
    EXPECT_DOUBLE_EQ(*stored[0][2], 0.0);
    EXPECT_DOUBLE_EQ(*stored[9][3], 0.39);
}

TEST_F(AdherenceModels, AStoredModelKeepsItsRowsAndGetsTheKindsItLacked)
{
    Build(ModelSql(2, "Quatre", {7, 2, 9, 4}));
    ASSERT_EQ(WriteAdherenceModel(m_db, {2, "Quatre changé", false, 11}, false, Filled(0.5)), 0);
    EXPECT_EQ(Count("TypeAdherence"), 10);
    EXPECT_EQ(Count("AdherenceCouches"), 40);
    // The kind-7 row kept its Id and took kind 7's coefficients.
    std::vector<TTypeADH> row;
    ASSERT_EQ(m_db.LoadTypeAdherence(20, TDBRequestKind::rkTypeAdherence, row), 0);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].TypeInterface, 7);
    TAdherenceGrid stored;
    ASSERT_EQ(ReadAdherenceGrid(m_db, 2, stored), 0);
    const TAdherenceGrid expected = Filled(0.5);
    for (std::size_t k = 0; k < 10; ++k)
        for (std::size_t c = 0; c < 4; ++c)
            EXPECT_NEAR(*stored[k][c], *expected[k][c], 0.005 + 1e-12) << "two decimals are kept";
    std::vector<TModelADH> model;
    ASSERT_EQ(m_db.LoadModelAdherence(2, TDBRequestKind::rkModelAdherence, model), 0);
    EXPECT_EQ(model.at(0).Nom, "Quatre changé");
    EXPECT_EQ(model.at(0).Etat, 11);
}

TEST_F(AdherenceModels, AWriteOrDeleteTheDatabaseRefusesChangesNothing)
{
    Build(ModelSql(2, "Quatre", {7, 2, 9, 4}));
    Sql("CREATE TRIGGER RefuseNew BEFORE INSERT ON AdherenceCouches BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END;"
        "CREATE TRIGGER RefuseDelete BEFORE DELETE ON ModelAdherence BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END;");
    EXPECT_NE(WriteAdherenceModel(m_db, {3, "Neuf", false, 0}, true, Filled(0)), 0);
    EXPECT_NE(WriteAdherenceModel(m_db, {2, "Changé", false, 1}, false, Filled(0)), 0);
    EXPECT_EQ(DeleteAdherenceModel(m_db, 2), TAdherenceDeleteFailure::Model);
    EXPECT_EQ(Rows(), 1 + 4 + 16);
    std::vector<std::string> names;
    std::vector<std::int32_t> ids;
    ASSERT_EQ(ListAdherenceModels(m_db, names, ids), 0);
    EXPECT_EQ(names, std::vector<std::string>{"Quatre"});
}

TEST_F(AdherenceModels, AModelIsDeletedWithItsKindsOrNotAtAll)
{
    Build(ModelSql(1, "Un", {1, 2}) + ModelSql(2, "Deux", {3}));
    ASSERT_EQ(DeleteAdherenceModel(m_db, 1), TAdherenceDeleteFailure::None);
    EXPECT_EQ(Rows(), 1 + 1 + 4);
    // Kinds that cannot be read: nothing is deleted, no orphan is left.
    AllowNulls("TypeAdherence");
    Sql("UPDATE TypeAdherence SET TypeInterface = NULL WHERE ModelID = 2;");
    EXPECT_EQ(DeleteAdherenceModel(m_db, 2), TAdherenceDeleteFailure::Kinds);
    EXPECT_EQ(Rows(), 1 + 1 + 4);
    // Coefficients the database refuses to delete: the failure names them, and nothing is deleted.
    Sql("UPDATE TypeAdherence SET TypeInterface = 3 WHERE ModelID = 2;"
        "CREATE TRIGGER KeepCoefficients BEFORE DELETE ON AdherenceCouches BEGIN SELECT RAISE(ABORT, "
        "'refused'); "
        "END;");
    EXPECT_EQ(DeleteAdherenceModel(m_db, 2), TAdherenceDeleteFailure::Coefficients);
    EXPECT_EQ(Rows(), 1 + 1 + 4);
}

TEST_F(AdherenceModels, ANameIsUsedOnlyByAnotherModelWithExactlyThatName)
{
    Build(ModelSql(1, "Collé", {1}) + ModelSql(2, "Décollé", {1}));
    EXPECT_TRUE(AdherenceNameUsedByAnother(m_db, "Collé", 2));
    EXPECT_FALSE(AdherenceNameUsedByAnother(m_db, "Collé", 1));
    EXPECT_FALSE(AdherenceNameUsedByAnother(m_db, "collé", 2));
}

TEST(AdherenceCells, EveryCellMustHoldANumberInEitherSeparator)
{
    const auto name = [](int kind, int ageClass)
    { return "kind " + std::to_string(kind) + " class " + std::to_string(ageClass); };
    TAdherenceCellTexts texts;
    for (auto& row : texts)
        row.fill("0,5");
    texts[0][0] = " 0.35 ";
    texts[9][3] = "0,356";
    TAdherenceCellsRead read = ReadAdherenceCells(texts, TNumberWords{}, ',', name);
    ASSERT_EQ(read.Verdict, TAdherenceCellsRead::TVerdict::Taken);
    EXPECT_DOUBLE_EQ(*read.Grid[0][0], 0.35);
    EXPECT_DOUBLE_EQ(*read.Grid[9][3], 0.356); // the write rounds it
    EXPECT_DOUBLE_EQ(*read.Grid[4][2], 0.5);

    // A text that is not a number is refused naming its cell; an empty cell anywhere is missing data,
    // which is said first.
    texts[3][1] = "0,4x";
    read = ReadAdherenceCells(texts, TNumberWords{}, ',', name);
    ASSERT_EQ(read.Verdict, TAdherenceCellsRead::TVerdict::Refused);
    EXPECT_EQ(read.Kind, 4);
    EXPECT_EQ(read.Class, 2);
    EXPECT_EQ(read.Refusal, "kind 4 class 2\n" + TNumberWords{}.NotAReal);

    // A coefficient is a share of full bond: 0 and 1 are taken, anything outside refused naming its cell.
    texts[3][1] = "1";
    texts[0][0] = "0";
    EXPECT_EQ(ReadAdherenceCells(texts, TNumberWords{}, ',', name).Verdict,
              TAdherenceCellsRead::TVerdict::Taken);
    for (const char* outside : {"-0,01", "1,01", "100"})
    {
        SCOPED_TRACE(outside);
        texts[6][2] = outside;
        read = ReadAdherenceCells(texts, TNumberWords{}, ',', name);
        ASSERT_EQ(read.Verdict, TAdherenceCellsRead::TVerdict::Refused);
        EXPECT_EQ(read.Kind, 7);
        EXPECT_EQ(read.Class, 3);
        EXPECT_EQ(read.Refusal.rfind("kind 7 class 3 ", 0), 0u) << read.Refusal;
    }
    texts[6][2] = "0,5";
    texts[8][3] = "  ";
    read = ReadAdherenceCells(texts, TNumberWords{}, ',', name);
    ASSERT_EQ(read.Verdict, TAdherenceCellsRead::TVerdict::Missing);
    EXPECT_EQ(read.Kind, 9);
    EXPECT_EQ(read.Class, 4);
}
