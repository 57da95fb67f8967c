#include "DesignDatabaseFixture.h"

using Kind = TDBRequestKind;

TEST_F(DesignDatabaseTest, ParametersReadInKeyOrderWhateverTheirPhysicalOrder)
{
    std::string rows;
    for (int id : {3, 148, 1, 77, 2})
        rows += "INSERT INTO Parametres VALUES (" + std::to_string(id) + ", 'P" + std::to_string(id) + "', " +
                std::to_string(id) + ".5, 0, 10);";
    Build(rows);
    std::vector<TParametre> list;
    ASSERT_EQ(m_db.LoadParametres(0, Kind::rkAll, list), 0);
    std::vector<int> ids;
    for (const TParametre& p : list)
        ids.push_back(p.Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 77, 148}));
    EXPECT_EQ(list[4].Nom, "P148");
    EXPECT_DOUBLE_EQ(list[4].Valeur, 148.5);
    EXPECT_EQ(list[4].Etat, 10);

    TAParametre values{42.0};
    ASSERT_EQ(m_db.LoadParameterValues(0, Kind::rkAll, values), 0);
    EXPECT_EQ(values, (TAParametre{1.5, 2.5, 3.5, 77.5, 148.5}));
    ASSERT_EQ(m_db.LoadParameterValues(77, Kind::rkParametres, values), 0);
    EXPECT_EQ(values, (TAParametre{77.5}));
}

TEST_F(DesignDatabaseTest, ParameterValuesOfAnEmptyTableLeaveTheArray)
{
    Build();
    TAParametre values{1.0, 2.0};
    EXPECT_EQ(m_db.LoadParameterValues(0, Kind::rkAll, values), 0);
    EXPECT_EQ(values, (TAParametre{1.0, 2.0}));
    EXPECT_EQ(m_db.LoadParameterValues(0, Kind::rkParametres, values), -1);
}

TEST_F(DesignDatabaseTest, AnAppendedParameterKeepsTheTableDefaults)
{
    Build();
    EXPECT_EQ(m_db.SaveParametres(12, Kind::rkAppend, {3, "Risk", 0.35, true, 99}), 0);
    std::vector<TParametre> list;
    ASSERT_EQ(m_db.LoadParametres(12, Kind::rkParametres, list), 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Id, 12) << "the identifier argument is the key, not the record's";
    EXPECT_EQ(list[0].Valeur, 0.35) << "bit for bit";
    EXPECT_FALSE(list[0].Locked);
    EXPECT_EQ(list[0].Etat, 0);
    EXPECT_EQ(m_db.SaveParametres(12, Kind::rkUpdate, {5, "Risk %", 0.5, true, 11}), 0);
    ASSERT_EQ(m_db.LoadParametres(0, Kind::rkAll, list), 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Id, 12);
    EXPECT_EQ(list[0].Nom, "Risk %");
    EXPECT_TRUE(list[0].Locked);
    EXPECT_EQ(list[0].Etat, 11);
}

TEST_F(DesignDatabaseTest, TownsFollowTheReadWriteAndDeletePatterns)
{
    Build();
    const TVille town{0, "Plaine Nord", 120.5, false, 10};
    EXPECT_EQ(m_db.SaveVilles(0, Kind::rkAppend, town), -1);
    EXPECT_EQ(m_db.SaveVilles(5, Kind::rkDelete, town), -2);
    EXPECT_EQ(m_db.SaveVilles(5, Kind::rkAppend, town), 0);
    EXPECT_EQ(m_db.SaveVilles(6, Kind::rkUpdate, town), 0) << "unknown key: nothing written";
    EXPECT_EQ(Count("Villes"), 1);

    std::vector<TVille> list{{9, "stale", 0, false, 0}};
    EXPECT_EQ(m_db.LoadVilles(0, Kind::rkVilles, list), -1);
    EXPECT_EQ(list.size(), 1u) << "the list is untouched on -1";
    EXPECT_EQ(m_db.LoadVilles(0, Kind::rkSol, list), -2);
    EXPECT_TRUE(list.empty()) << "an unknown kind empties the list and fails";
    ASSERT_EQ(m_db.LoadVilles(5, Kind::rkVilles, list), 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].VilleId, 5);
    EXPECT_EQ(list[0].Nom, "Plaine Nord");
    EXPECT_EQ(list[0].IndiceGel, 120.5);

    EXPECT_EQ(m_db.DeleteVilles(5, Kind::rkAll), -2);
    EXPECT_EQ(m_db.DeleteVilles(0, Kind::rkDelete), -1);
    EXPECT_EQ(m_db.DeleteVilles(5, Kind::rkDelete), 0);
    EXPECT_EQ(Count("Villes"), 0);
}

TEST_F(DesignDatabaseTest, MonthlySeriesRoundTripAndANullMonthFailsItsRow)
{
    Build("INSERT INTO HistoTemperatures VALUES (1, 1,2,3,4,5,6,7,8,9,10,11,12);");
    AllowNulls("HistoTemperatures");
    Sql("INSERT INTO HistoTemperatures VALUES (2, 1,2,3,4,5,6,7,8,9,10,11,NULL);");
    std::vector<THistoMensuel> list;
    EXPECT_EQ(m_db.LoadHistoTemperatures(0, Kind::rkAll, list), -2);
    ASSERT_EQ(list.size(), 1u) << "rows read before the failure stay";
    EXPECT_EQ(list[0].Mois[11], 12.0);

    THistoMensuel radiation{0, {}};
    for (std::size_t m = 0; m < 12; ++m)
        radiation.Mois[m] = 10.0 + 0.1 * static_cast<double>(m);
    ASSERT_EQ(m_db.SaveRayonnementMensuel(7, Kind::rkAppend, radiation), 0);
    radiation.Mois[0] = -3.25;
    ASSERT_EQ(m_db.SaveRayonnementMensuel(7, Kind::rkUpdate, radiation), 0);
    ASSERT_EQ(m_db.LoadRayonnementMensuel(7, Kind::rkRayonnementMensuel, list), 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].VilleId, 7);
    EXPECT_EQ(list[0].Mois, radiation.Mois);
    EXPECT_EQ(m_db.DeleteRayonnementMensuel(7, Kind::rkDelete), 0);
    EXPECT_EQ(m_db.DeleteHistoTemperatures(2, Kind::rkDelete), 0);
    EXPECT_EQ(Count("RayonnementMensuel") + Count("HistoTemperatures"), 1);
}
