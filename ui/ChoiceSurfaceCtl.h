#pragma once
// The surfacing choice: pictures of layered surfacings, one row per number of surface layers, from which
// the engineer picks the surface layers of a flexible or semi-rigid structure. The chosen picture's name
// is the code of the layer types; for a strengthening the existing-layer buttons choose the pictures of
// an existing asphalt or concrete layer, or of none.
#include "foundation/qt/LanguageForm.h"
#include "ui/asphalt/LayerTypes.h"

#include <filesystem>
#include <vector>

class QRadioButton;
class QGroupBox;
class QPushButton;
class QWidget;
class TChoiceSurfaceFrm;

// A picture of the window: its name is its code; a click selects it.
class TImageSurface : public TLanguageImage
{
    Q_OBJECT
public:
    TImageSurface(TChoiceSurfaceFrm& window, QWidget* parent, std::filesystem::path rowFolder,
                  const std::string& fileName);

    bool IsSelected() const { return m_isSelected; }
    // Shows the normal picture or its selected variant.
    void SetSelected(bool selected);
    const std::string& FileName() const { return m_fileName; }
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    TChoiceSurfaceFrm& m_window;
    std::filesystem::path m_rowFolder;
    std::string m_fileName;
    bool m_isSelected = false;
};

class TChoiceSurfaceFrm : public TLanguageForm
{
    Q_OBJECT
public:
    static constexpr std::size_t kMessageCount = 14;
    enum Result : int
    {
        kAccepted = 1,
        kReturned = 2,
    };

    // imagesFolder: the current language's pictures folder. The layer types receive the chosen code on
    // OK; the reinforce kind follows the existing-layer buttons (a caller keeps it only on kAccepted).
    TChoiceSurfaceFrm(QWidget* owner, std::filesystem::path imagesFolder, bool concreteModule,
                      TLayerTypes& layerTypes, TReinforceKind& reinforceKind, int rowCount);
    ~TChoiceSurfaceFrm() override;

    void LoadPictures(TReinforceKind kind);
    void ClearPictures();
    // Parses the selected picture's name into the layer types; false when no picture is selected or its
    // name does not parse.
    bool ApplySelection();
    // Selects the picture of the layer types' current code.
    void SelectCurrent();
    // A picture was clicked: it alone is selected, and OK is offered.
    void PictureClicked(TImageSurface& picture);

    const std::vector<TImageSurface*>& Pictures() const { return m_pictures; }
    void reject() override { done(kReturned); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void ExistingLayerClick(TExistingLayerChoice choice);
    void btnOkClick();

    std::filesystem::path m_imagesFolder;
    bool m_concreteModule;
    TLayerTypes& m_layerTypes;
    TReinforceKind& m_reinforceKind;
    int m_rowCount;
    bool m_activated = false;
    std::vector<TImageSurface*> m_pictures;
    QGroupBox* m_gbxExistingLayer;
    QRadioButton* m_rdnELAsphalt;
    QRadioButton* m_rdnELConcrete;
    QRadioButton* m_rdnNoEL;
    QWidget* m_pictureBox;
    QPushButton* m_btnOk;
    QPushButton* m_btnBack;
};
