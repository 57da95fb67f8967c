#pragma once
// The numbers of the report texts that several sections write, named once so that every section reads
// the same entry of the text table.

namespace report_text
{

inline constexpr int kFirstInterfaceLabel = 9; // label 8 + interface kind
inline constexpr int kFirstSeasonLabel = 20;   // then one per season
inline constexpr int kTrafficName = 43;
inline constexpr int kTrafficType = 44;
inline constexpr int kSimpleTraffic = 45;
inline constexpr int kWIMTraffic = 46;
inline constexpr int kTrucksByDay = 47;
inline constexpr int kAxleLoad = 55;
inline constexpr int kType = 68;
inline constexpr int kLayer = 71;
inline constexpr int kAsphalt = 73;
inline constexpr int kBoundFoundation = 74;
inline constexpr int kFoundation = 75;
inline constexpr int kSubfoundation = 76;
inline constexpr int kSoil = 77;
inline constexpr int kSound = 78;
inline constexpr int kCracked = 79;
inline constexpr int kDenomination = 80;
inline constexpr int kThickness = 81;
inline constexpr int kOtherCharacteristics = 82;
inline constexpr int kTransferCoefficient = 84;
inline constexpr int kMechanical = 86;
inline constexpr int kCompressiveStrength = 87;
inline constexpr int kTensileStrength = 88;
inline constexpr int kModulus = 89;
inline constexpr int kPoisson = 90;
inline constexpr int kThermalStressTitle = 110;
inline constexpr int kElementaryTitle = 112;
inline constexpr int kTrafficHeading = 113;
inline constexpr int kPredictedTrucks = 114;
inline constexpr int kPerformance = 115;
inline constexpr int kProbabilityAfter = 116;
inline constexpr int kYears = 117;
inline constexpr int kForProbability = 118;
inline constexpr int kYearCount = 119;
inline constexpr int kTruckCount = 120;
inline constexpr int kAdherencePeriods = 126;
inline constexpr int kOfConcrete = 143;
inline constexpr int kTrafficTitle = 158;
inline constexpr int kLoad = 167;
inline constexpr int kKnownModuliAsphalt = 226;
inline constexpr int kPercent = 272;

} // namespace report_text
