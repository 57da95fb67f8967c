#pragma once
// The climate-file window of the climate browser: in import mode it lists the localities of a climate
// file and imports those chosen into the climate tables; in export mode it lists the localities of the
// database and writes those chosen into a climate file.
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
    };
    static constexpr std::size_t kMessageCount = 15;

    // climateFile: the file to import (import mode) or the folder and name first proposed for the export;
    // filter: the file dialogs' filter.
    TfrmImportExport(QWidget* owner, bool exportMode, std::filesystem::path climateFile, TDimensionDB& db,
                     bool administrator, QString filter);

    // Reads what the list offers; the creator calls it once the texts are set (a failure is shown in them).
    void FormCreate();
    // Whether the database was changed (the browser then reads it again).
    bool Imported() const { return m_imported; }

    void ApplyMessages() override;

private slots:
    void bbtnImportExportClick();

private:
    void Import();
    void Export();
    std::vector<int> ChosenRows() const;
    // The refusal of a climate file the readers did not read: which record has no name, or that the file
    // cannot be read.
    void ShowReadError(int code, std::size_t namelessRecord);

    bool m_exportMode;
    std::filesystem::path m_climateFile;
    TDimensionDB& m_db;
    bool m_administrator;
    QString m_filter;
    bool m_imported = false;
    std::vector<std::int32_t> m_villeIds; // export: the Id of each entry

    QLabel* m_lblChoiceInList;
    QListWidget* m_lbxChoiceInList;
    QPushButton* m_bbtnImportExport;
    QPushButton* m_bbtnCancel = NewButton("bbtnCancel", kCancel);
};

// The open and save dialogs' filter from the climate browser's Windows form ("Climate files (*.dimc)|
// *.DIMC"): every pattern in both letter cases, as file names on Linux keep the case they were given.
QString ClimateFileFilter(const std::string& windowsFilter);
