#pragma once
// The first window of the simplified method: the engineer confirms that the road was inspected and the
// data gathered, names the project and its author, and adds photos of the road surface and of a core or
// excavation. Next writes the project into the simplified case and leads on to the method's window; the
// close box ends the method.
#include "casemodel/SimplifiedComputationCls.h"
#include "casemodel/SimplifiedComputationDBCls.h"
#include "casemodel/pictures/untImageTools.h"
#include "foundation/qt/LanguageForm.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QScrollArea;

// Opens the photo manager on the case's photos with the catalogue's three subject names; it edits the
// list in place.
using TPhotoManagerOpener = std::function<void(QWidget* owner, TPictureWithDataList& photos,
                                               const std::vector<std::string>& subjects)>;

class TSimplifiedComputationConfFrm : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kCaption = 1,
        kComment1 = 2,
        kConfirmation = 3,
        kComment2 = 4,
        kPhotoDesc = 5,
        kPName = 6,
        kPAddress = 7,
        kPDesigner = 8,
        kPrepaForm = 9,
        kNext = 10,
        kLoadPhoto = 11,
        kProject = 12,
        kNoPhoto = 13,
        kNeitherKind = 14,
        kMandatoryMark = 15,
        kMandatoryDesc = 16,
        kConfirmationMissing = 17,
        kAuthorMissing = 18,
        kFormMissing = 19,
        kFormMissingEnd = 20,
        kFormNotOpened = 21,
        kNoCorePhoto = 22,
        kNoSurfacePhoto = 23,
        kNameMissing = 24,
        kDBAccess = 38,
    };
    static constexpr std::size_t kMessageCount = 39;

    // Borrows everything; the photo manager opener is null when the program has none.
    TSimplifiedComputationConfFrm(QWidget* owner, const std::filesystem::path& helpFolder,
                                  TPictureWithDataList& photos, TSimplifiedComputationCls& simplifiedCase,
                                  TSimplifiedComputationDBCls& catalogue, TPhotoManagerOpener photoManager);
    ~TSimplifiedComputationConfFrm() override;

    void ApplyMessages() override;

    // What a command the program does not offer yet says in its status tip.
    void SetUnavailableText(const std::string& text);

    // The previews of the photos, rebuilt from the list.
    void RefreshPhotos();

private slots:
    void ckxConfirmationClick();
    void btnLoadPhotoClick();
    void btnPrepaFormClick();
    void btnNextClick();

private:
    void ResetControls();
    void UpdateNextButton();
    void UpdatePhotoComment();
    void ClearPhotoPreviews();
    void FillPhotoPreviews(const std::vector<std::string>& subjects);
    std::vector<std::string> SubjectNames();
    QLabel* NewMark(const char* objectName);

    std::filesystem::path m_helpFolder;
    TPictureWithDataList& m_photos;
    TSimplifiedComputationCls& m_case;
    TSimplifiedComputationDBCls& m_catalogue;
    TPhotoManagerOpener m_photoManager;

    QLabel* m_lblComment1;
    QCheckBox* m_ckxConfirmation;
    QLabel* m_lblConfirmationMandatory;
    QLabel* m_lblComment2;
    QLabel* m_lblPhotoDesc;
    QPushButton* m_btnLoadPhoto;
    QLabel* m_lblPhotoMandatory;
    QGroupBox* m_gbxProject;
    QLineEdit* m_edtPName;
    QLineEdit* m_edtPAddress;
    QLineEdit* m_edtPDesigner;
    QLabel* m_lblPNameMandatory;
    QLabel* m_lblPDesignerMandatory;
    QPushButton* m_btnPrepaForm;
    QPushButton* m_btnDBAccess;
    QLabel* m_lblMandatoryDesc;
    QPushButton* m_btnNext;
    QScrollArea* m_sbxPhotos;
    QWidget* m_photoPanel;
    QLabel* m_lblPhotoComments;
};
