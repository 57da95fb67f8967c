#pragma once
// The climate-file window of the climate browser: in import mode it lists the localities of a climate
// file and imports those chosen into the climate tables; in export mode it lists the localities of the
// database and writes those chosen into a climate file.
#include "editors/ClimateFile.h"
#include "foundation/qt/LanguageForm.h"
#include "foundation/untDimDB.h"

#include <filesystem>

class QListWidget;
class QPushButton;

class TfrmImportExport : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kExportCaption = 1,
        kImportCaption = 2,
        kCancel = 3,
        kExport = 4,
        kExportLabel = 5,
        kImport = 6,
        kImportLabel = 7,
        kReadError = 8,
        kReplaceQuestion = 9,
        kProtected = 10,
        kWriteError = 11,
        kImportFailed = 12,
        kIncomplete = 13,
        kNamelessRecord = 14,
        kRecordUnreadable = 15,
        kRecordRefused = 16,
        kLocalityName = 17,
        kRecordEnd = 18,
        kNotExported = 19,
    };
    static constexpr std::size_t kMessageCount = 20;

    // climateFile: the file to import (import mode) or the folder and name first proposed for the export;
    // filter: the file dialogs' filter.
    TfrmImportExport(QWidget* owner, bool exportMode, std::filesystem::path climateFile, TDimensionDB& db,
                     bool administrator, QString filter);

    // The words naming a locality's values in refusals (months, fields, number words), from the creator.
    void SetFieldWords(TClimateFieldWords words) { m_fieldWords = std::move(words); }
    // Reads what the list offers, an import's file once and whole; the creator calls it once the texts are
    // set. False when the import's file is refused: the refusal is shown in them, and the window has
    // nothing to offer, so it is not shown.
    bool FormCreate();
    // Whether the database was changed (the browser then reads it again).
    bool Imported() const { return m_imported; }

    void ApplyMessages() override;

private slots:
    void bbtnImportExportClick();

private:
    void Import();
    void Export();
    std::vector<int> ChosenRows() const;
    // Why the climate file is refused: which record, where and which value, or that it cannot be read.
    void ShowReadError(const TClimateFileReading& reading);
    // The window a refusal box opens over: this one once shown, else the one that opened it.
    QWidget* BoxOwner();

    bool m_exportMode;
    std::filesystem::path m_climateFile;
    TDimensionDB& m_db;
    bool m_administrator;
    QString m_filter;
    bool m_imported = false;
    std::vector<std::int32_t> m_villeIds; // export: the Id of each entry
    std::vector<TCityClimate> m_records;  // import: the file's localities, one per entry
    TClimateFieldWords m_fieldWords;

    QLabel* m_lblChoiceInList;
    QListWidget* m_lbxChoiceInList;
    QPushButton* m_bbtnImportExport;
    QPushButton* m_bbtnCancel = NewButton("bbtnCancel", kCancel);
};

// The open and save dialogs' filter from the climate browser's Windows form ("Climate files (*.dimc)|
// *.DIMC"): every pattern in both letter cases, as file names on Linux keep the case they were given.
QString ClimateFileFilter(const std::string& windowsFilter);
