#pragma once
// Row records of the program's databases.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One row of the table "Sentences": an identifier and the text in each of the two languages.
struct TSentenceDB
{
    std::int32_t ID = 0;
    std::string Text0;
    std::string Text1;
};

// ---- parameters and climate ------------------------------------------------------------------------

struct TParametre
{
    std::int32_t Id = 0;
    std::string Nom;
    double Valeur = 0.0;
    bool Locked = false;
    std::int32_t Etat = 0;
};

// The value column of "Parametres" in reading order.
using TAParametre = std::vector<double>;

struct TVille
{
    std::int32_t VilleId = 0;
    std::string Nom;
    double IndiceGel = 0.0; // frost index, °C·days
    bool Locked = false;
    std::int32_t Etat = 0;
};

// Twelve monthly values of one town: mean air temperature (°C) or radiation (kJ/cm²), January first.
struct THistoMensuel
{
    std::int32_t VilleId = 0;
    std::array<double, 12> Mois{};
};

// ---- adherence -------------------------------------------------------------------------------------

// ---- asphalt mixes with known moduli ---------------------------------------------------------------

// ---- materials -------------------------------------------------------------------------------------

// ---- traffic and loading devices -------------------------------------------------------------------

// ---- corrected daily truck number ------------------------------------------------------------------

// ---- thermal gradients and joint links -------------------------------------------------------------
