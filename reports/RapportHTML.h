#pragma once
// The writer of one HTML design report. It holds the report's 355 texts in the user's language, the
// output file and the escaper of report texts. Its operations are the frame (open, head, title lines,
// end, close) and the numbered sections, each of which appends one whole section read from the objects
// of a design case without changing them. The caller chooses the sections and their numbers.
//
// The file is Windows-1252 with CR LF line ends, declared ISO-8859-1, and appears only when CloseFile
// succeeds: a writer destroyed before (an exception on the way) leaves no partial file and an older
// report of the same name untouched.
#include "foundation/CorrectedTrucksDailyNumberCls.h"
#include "foundation/LanguageTypesCls.h"
#include "foundation/NumberFormat.h"
#include "foundation/untWebTools.h"
#include "reports/AsphaltResults.h"
#include "reports/HTMLMarkup.h"
#include "reports/ReportFile.h"
#include "reports/ReportNumberFormat.h"

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TAdherenceCls;
class TAsphaltStructureCls;
class TClimatCls;
class TGradientThermiqueCls;
class ISlideShowPhotos;
class TMaterialLayerCls;
class TParametresCls;
class TRuttingCls;
class TSimplifiedComputationCls;
class TSimplifiedComputationDBCls;
class TStructureRigideCls;
class TStructureSemiRigideCls;
class TStructureSoupleCls;
class TTraficCls;
struct TReportCls;
enum class TStructureKind : int;
struct TRigidJointStressTables;

// The colours of the body tag; every report of the program uses the defaults.
struct THTMLColours
{
    std::string body = "#FFFFFF";
    std::string text = "#000000";
};

// The line that names the program and its version.
struct TSoftwareVersion
{
    std::string name;
    std::string version;
};

// A sub-section number N.k.
struct TSubsectionNumber
{
    int section = 0;
    int subsection = 0;
};

// The state of the bound foundation a concrete joint-stress section shows.
enum class TBoundFoundationState : int
{
    Sound = 0,
    Cracked = 1,
};

class THTMLCls : public TLanguageObject
{
public:
    static constexpr int kMessageCount = 355;
    static constexpr int kLabelCount = 39;

    // The 355 built-in French texts; a caller that holds only some texts of its language pads its table
    // with these before handing it over.
    static const TLanguageMessages& DefaultMessages();

    // The file is not touched yet. Numbers use the given decimal separator.
    explicit THTMLCls(std::filesystem::path fileName, char decimalSeparator = UserDecimalSeparator());
    ~THTMLCls() override = default;
    THTMLCls(const THTMLCls&) = delete;
    THTMLCls& operator=(const THTMLCls&) = delete;

    // Copies texts 1 to 39 into the labels. Until it runs after SetMessages, the labels (age classes,
    // seasons, layer and axle names) keep the texts of the previous call.
    void ApplyMessages() override;

    const std::filesystem::path& FileName() const { return m_file.Path(); }
    const std::string& Label(int label) const;

    // Frame. Every write throws platform::StratovaError naming the file when it is not open (OpenFile
    // could not prepare it, or it is closed already).
    void OpenFile();
    void WriteHead(std::string_view title, const THTMLColours& colours = {}); // the title is not escaped
    void WriteTitle1(std::string_view text);
    void WriteReportType(std::string_view text); // text 40 + text, escaped as one text
    void WriteCaseName(std::string_view name);   // text 41 + name, escaped as one text
    void WriteSoftwareVersion(const TSoftwareVersion& software);
    void WriteEnd();
    void CloseFile(); // publishes the report

    // The corrected daily truck number's choices (lane number, lane width, design speed) in the report's
    // language, read from its design database; a choice they do not hold prints as the case keeps it.
    void SetFactorWordings(TCTDNFactorWordings wordings) { m_factorWordings = std::move(wordings); }

    // General sections.
    void WriteTrafficSection(int n, TStructureKind structureKind, const TTraficCls& traffic, bool detailed);
    void WriteCorrectedTruckTable(TSubsectionNumber number, TStructureKind structureKind,
                                  const TTraficCls& traffic);
    void WriteClimateSection(int n, const TClimatCls& climate, bool detailed);
    void WriteAdherenceSection(int n, const TAdherenceCls& adherence, bool detailed);
    void WriteThermalGradientSection(int n, const TGradientThermiqueCls& gradient, bool detailed);

    // Rigid structure sections. The result sections throw platform::StratovaError, writing nothing, for a
    // structure that holds no computed results.
    void WriteRigidStructureSection(int n, const TStructureRigideCls& structure,
                                    const TAdherenceCls& adherence, const TReportCls& options);
    void WriteRigidThermalStressSection(int n, const TGradientThermiqueCls& gradient,
                                        const TStructureRigideCls& structure);
    void WriteRigidElementaryResultsSection(int n, const TTraficCls& traffic,
                                            const TStructureRigideCls& structure, const TClimatCls& climate);
    void WriteRigidLifetimeTablesSection(int n, const TStructureRigideCls& structure, bool detailed);

    // Rigid detailed results.
    void WriteRigidDetailedResultsSection(int n, const TTraficCls& traffic,
                                          const TStructureRigideCls& structure);
    void WriteRigidConcreteJointStressSection(int n, TBoundFoundationState foundation,
                                              const TTraficCls& traffic,
                                              const TStructureRigideCls& structure);
    void WriteRigidFoundationJointStressSection(int n, const TTraficCls& traffic,
                                                const TStructureRigideCls& structure);
    void WriteRigidJointLifetimeSection(int n, const TTraficCls& traffic,
                                        const TStructureRigideCls& structure);
    void WriteRigidCrackedJointLifetimeSection(int n, const TTraficCls& traffic,
                                               const TStructureRigideCls& structure);

    // Flexible and semi-rigid structure sections. The layer table is sub-section N.k, or a heading
    // without a number for k = 0; the characteristics table returns false, writing nothing, for a
    // structure without asphalt layer.
    void WriteFlexibleStructureSection(int n, const TStructureSoupleCls& structure,
                                       const TParametresCls& parameters, const TReportCls& options,
                                       const TClimatCls& climate);
    void WriteSemiRigidStructureSection(int n, const TStructureSemiRigideCls& structure,
                                        const TParametresCls& parameters, const TReportCls& options,
                                        const TClimatCls& climate);
    void WriteFlexibleLayerTable(int n, int k, const TStructureSoupleCls& structure,
                                 const TReportCls& options, const TClimatCls& climate);
    void WriteSemiRigidLayerTable(int n, int k, const TStructureSemiRigideCls& structure,
                                  const TReportCls& options, const TClimatCls& climate);
    bool WriteFlexibleCharacteristicsTable(int n, int k, const TStructureSoupleCls& structure);
    bool WriteSemiRigidCharacteristicsTable(int n, int k, const TStructureSemiRigideCls& structure);

    // Flexible and semi-rigid results. Each throws platform::StratovaError, writing nothing, for a
    // structure that holds no computed results. A class outside the computed result tables gets no row.
    void WriteFlexibleThermalStressSection(int n, const TGradientThermiqueCls& gradient,
                                           const TStructureSoupleCls& structure);
    void WriteSemiRigidThermalStressSection(int n, const TGradientThermiqueCls& gradient,
                                            const TStructureSemiRigideCls& structure);
    void WriteFlexibleElementaryResultsSection(int n, const TTraficCls& traffic,
                                               const TStructureSoupleCls& structure,
                                               const TClimatCls& climate);
    void WriteSemiRigidElementaryResultsSection(int n, const TTraficCls& traffic,
                                                const TStructureSemiRigideCls& structure,
                                                const TClimatCls& climate);
    void WriteFlexibleDetailedLifetimeSection(int n, const TTraficCls& traffic, const TClimatCls& climate,
                                              const TStructureSoupleCls& structure);
    void WriteSemiRigidDetailedLifetimeSection(int n, const TTraficCls& traffic, const TClimatCls& climate,
                                               const TStructureSemiRigideCls& structure);
    void WriteFlexibleAxleLifetimeSection(int n, const TTraficCls& traffic, const TClimatCls& climate,
                                          const TStructureSoupleCls& structure);
    void WriteSemiRigidAxleLifetimeSection(int n, const TTraficCls& traffic, const TClimatCls& climate,
                                           const TStructureSemiRigideCls& structure);
    void WriteFlexibleDetailedStrainSection(int n, const TTraficCls& traffic, const TClimatCls& climate,
                                            const TStructureSoupleCls& structure);
    void WriteSemiRigidDetailedStrainSection(int n, const TTraficCls& traffic, const TClimatCls& climate,
                                             const TStructureSemiRigideCls& structure);
    void WriteFlexibleAxleStrainSection(int n, const TTraficCls& traffic, const TClimatCls& climate,
                                        const TStructureSoupleCls& structure);
    void WriteSemiRigidAxleStrainSection(int n, const TTraficCls& traffic, const TClimatCls& climate,
                                         const TStructureSemiRigideCls& structure);

    // Summaries that close a design report: the user's failure probability, the trucks each criterion
    // allows and the damage of the design traffic. The lifetime and damage summaries refuse a structure
    // without computed results.
    void WriteFlexibleFailureProbabilitySection(int n, const TStructureSoupleCls& structure);
    void WriteSemiRigidFailureProbabilitySection(int n, const TStructureSemiRigideCls& structure);
    void WriteRigidFailureProbabilitySection(int n, const TStructureRigideCls& structure);
    void WriteFlexibleLifetimeSummarySection(int n, const TStructureSoupleCls& structure);
    void WriteSemiRigidLifetimeSummarySection(int n, const TStructureSemiRigideCls& structure);
    void WriteFlexibleDamageSection(int n, const TStructureSoupleCls& structure);
    void WriteSemiRigidDamageSection(int n, const TStructureSemiRigideCls& structure);

    // The rutting report: the rut depths year by year for `asphaltLayers` layers (1 to 4), and the chart
    // the caller saved beside the report, its file name written as given.
    void WriteRuttingResultsSection(int n, int asphaltLayers, const TRuttingCls& rutting);
    void WriteGraphSection(int n, std::string_view imageFileName);

    // The simplified method's own sections. The technical-note check converts the operator's comment, RTF
    // or plain text, into HTML; the slide show saves each photo beside the report as
    // "<report's base name>_Image<i>.bmp" (a photo without picture gets an empty cell and no file); the
    // existing structure shows the catalogue's terms at the positions the inspection stored, and throws
    // std::out_of_range, after the lines written so far, for a position past the end of its list.
    void WriteIntroductionSection(int n, std::string_view softwareName, std::string_view softwareVersion);
    void WriteGeneralSection(int n, const TSimplifiedComputationCls& computation);
    void WriteTechnicalNoteCheckSection(int n, const TSimplifiedComputationCls& computation);
    void WriteSlideShowSection(int n, ISlideShowPhotos& photos);
    void WriteNetworkTrafficSection(int n, const TTraficCls& traffic);
    void WriteExistingStructureSection(int n, const TSimplifiedComputationCls& computation,
                                       TSimplifiedComputationDBCls& catalogue);

private:
    // The section helpers every section writer uses.
    const std::string& Text(int text) const { return Message(static_cast<std::size_t>(text)); }
    std::string Esc(std::string_view text) const { return m_webTools.EncodeHTML(text); }
    std::string EscText(int text) const { return Esc(Text(text)); }
    std::string EscLabel(int label) const { return Esc(Label(label)); }
    const TReportNumberFormat& Number() const { return m_number; }

    void Write(std::string_view line) { m_file.WriteLine(line); }
    void Heading(int n, std::string_view text) { Write(SectionHeadingLine(n, Esc(text))); }
    void Subheading(int n, int k, std::string_view text) { Write(SubsectionHeadingLine(n, k, Esc(text))); }
    void Paragraph(std::string_view text) { Write(ParagraphLine(Esc(text))); }
    void OpenLayoutTable() { Write(kLayoutTableOpen); }
    void OpenDataTable() { Write(kDataTableOpen); }
    void CloseTable() { Write(kTableClose); }
    void Row(std::initializer_list<THTMLCell> cells);
    void Row(const std::vector<THTMLCell>& cells);
    // The label and value row of a layout table, one write; both are markup.
    void LabelValueRow(std::string_view label, std::string_view value)
    {
        Write(LabelValueRowLines(label, value));
    }

    // Pieces that several sections share.
    void WriteHistogramTable(const TTraficCls& traffic);
    void WriteWIMHistogramTable(const TTraficCls& traffic);
    void WriteGradientModelSubsections(int n, const TGradientThermiqueCls& gradient);
    void WriteRigidLayerHeaderRows(const TStructureRigideCls& structure);
    void WriteRigidGeometryTable(const TStructureRigideCls& structure);
    void WriteRigidIntrinsicTable(const TStructureRigideCls& structure);
    void WriteRigidMechanicalTable(const TStructureRigideCls& structure);
    void WriteRigidAdherenceTables(const TStructureRigideCls& structure, const TAdherenceCls& adherence,
                                   bool detailed);
    std::string RigidTrucksToUserProbability(const TStructureRigideCls& structure) const;
    void WriteRigidPeriodSubheading(int n, int period);
    void WriteJointStressPeriod(const TTraficCls& traffic, const TStructureRigideCls& structure,
                                const TRigidJointStressTables& tables, int period);
    void WriteJointLifetimeRows(const TTraficCls& traffic, const TStructureRigideCls& structure,
                                std::initializer_list<int> tables);
    // The frost verdict of a structure's elementary results, label and value.
    void WriteFrostVerdictRow(bool resists, double requiredThickness, double totalThickness,
                              const TClimatCls& climate);
    void WriteUserProbabilityTable(int text, double userFailureProbability);

    // Pieces of the flexible and semi-rigid sections; `base` is the semi-rigid structure, or nullptr.
    void WriteAsphaltStructureSection(int n, int title, const TAsphaltStructureCls& structure,
                                      const TStructureSemiRigideCls* base, const TParametresCls& parameters,
                                      const TReportCls& options, const TClimatCls& climate);
    void WriteAsphaltLayerTable(int n, int k, const TAsphaltStructureCls& structure,
                                const TStructureSemiRigideCls* base, const TReportCls& options,
                                const TClimatCls& climate);
    bool WriteAsphaltCharacteristicsTable(int n, int k, const TAsphaltStructureCls& structure);
    void WriteAsphaltMechanicalTable(const TAsphaltStructureCls& structure,
                                     const TStructureSemiRigideCls* base, const TParametresCls& parameters);
    std::string AsphaltLayerName(const TAsphaltStructureCls& structure, int layer) const;
    void WriteAsphaltThermalStressSection(int n, const TGradientThermiqueCls& gradient);
    void WriteAsphaltElementaryResults(int n, const TTraficCls& traffic,
                                       const TAsphaltStructureCls& structure, const TClimatCls& climate);
    void WriteLifetimeTable(const std::vector<TAsphaltCriterion>& groups, int axle, bool weighInMotion,
                            const TTraficCls& traffic, const TClimatCls& climate,
                            const TAsphaltStructureCls& structure);
    void WriteAxleLifetimeParts(int n, const TTraficCls& traffic, const TClimatCls& climate,
                                const TAsphaltStructureCls& structure,
                                const std::vector<TAsphaltCriterion>& sound,
                                const std::vector<TAsphaltCriterion>& cracked);
    void WriteStrainTable(const std::vector<TAsphaltCriterion>& groups, const TTraficCls& traffic,
                          const TClimatCls& climate, const TAsphaltStructureCls& structure);
    void WriteAxleStrainParts(int n, const TTraficCls& traffic, const TClimatCls& climate,
                              const TAsphaltStructureCls& structure,
                              const std::vector<TAsphaltCriterion>& sound,
                              const std::vector<TAsphaltCriterion>& cracked);
    void WriteSingleAxleStrainTable(const std::vector<TAsphaltCriterion>& quantities,
                                    const TTraficCls& traffic, const TClimatCls& climate,
                                    const TAsphaltStructureCls& structure);
    void WriteGroupAxleStrainTable(const TAsphaltCriterion& quantity, int axle, const TTraficCls& traffic,
                                   const TClimatCls& climate, const TAsphaltStructureCls& structure);
    void WriteClassRows(const std::vector<TAsphaltCriterion>& groups, int axle,
                        const std::vector<int>& columns, bool weighInMotion, const TTraficCls& traffic,
                        const TAsphaltStructureCls& structure, bool lives);
    void WritePeriodRow(std::size_t groups);
    void WriteTemperatureRow(std::size_t groups, const TClimatCls& climate);
    std::string ShownValue(double value, bool strain) const;
    std::string ResultLayerName(const TMaterialLayerCls& layer) const;
    // The traffic's name with the mark of an edited model in the report's language, escaped.
    std::string TrafficName(const TTraficCls& traffic) const;

    TReportFile m_file;
    TCTDNFactorWordings m_factorWordings;
    TReportNumberFormat m_number;
    TWebToolsCls m_webTools;
    std::array<std::string, kLabelCount + 1> m_labels; // label i at index i; index 0 unused
};
