#pragma once
// The photo manager of the simplified method: adds the photos of the inspected road from picture files,
// previews them, and records what each shows and its description. It works on the case's photo list
// itself: every change is written at once, so closing by OK or by Exit keeps the changes alike.
#include "foundation/qt/LanguageForm.h"

#include <QStringList>

#include <string>
#include <vector>

class QAction;
class QComboBox;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QTreeWidget;
class TPictureReadError;
class TPictureWithDataList;

class TImageManagementFrm : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kCaption = 1,
        kFile = 2,
        kAdd = 3,
        kSeparator = 4,
        kDelete = 5,
        kExit = 6,
        kFilter = 7,
        kNameColumn = 8,
        kTypeColumn = 9,
        kDescription = 10,
        kSubject = 11,
        kOk = 12,
        kWrongSubjectCount = 13,
        kUnreadablePhoto = 14,
        kPhotoTooLarge = 15,
        kMetafilePhoto = 16,
    };
    static constexpr int kPreviewWidth = 200;
    static constexpr int kPreviewHeight = 150;

    // Throws platform::StratovaError with text 13 of the texts when the subject names are not exactly
    // three (name k names represented-object type k).
    TImageManagementFrm(QWidget* owner, TPictureWithDataList& photos,
                        const std::vector<std::string>& subjects, const TLanguageMessages& texts);
    static TLanguageMessages DefaultTexts();

    void ApplyMessages() override;
    // The photo shown in the details, -1 while none is chosen.
    int SelectedIndex() const { return m_selectedIndex; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void mnuFAddClick();
    void mnuFDelClick();
    void ltwFileNamesClick();
    void cbxPhotoObjTypesChange();
    void memDescriptionChange();

private:
    QAction* NewItem(const char* objectName, std::size_t text);
    void LayOut();
    void ClearDetails();
    void FillFileList();
    void AddFiles(const QStringList& files);
    // The refusal of a photo file in the window's language, naming the file and its size.
    std::string PhotoRefusalText(const TPictureReadError& refusal) const;

    TPictureWithDataList& m_photos;
    std::vector<std::string> m_subjects;
    int m_selectedIndex = -1;
    bool m_activated = false;
    bool m_showingDetails = false; // the details are being filled from a photo, not typed

    QMenuBar* m_mmnuMain;
    QMenu* m_mnuFile;
    QAction* m_mnuFAdd;
    QAction* m_mnuFDel;
    QAction* m_mnuFExit;
    QTreeWidget* m_ltwFileNames;
    QLabel* m_imgPhoto;
    QLabel* m_lblDescriptionDesc;
    QPlainTextEdit* m_memDescription;
    QLabel* m_lblPhotoObjTypeDesc;
    QComboBox* m_cbxPhotoObjTypes;
    QPushButton* m_btnOk;
};
