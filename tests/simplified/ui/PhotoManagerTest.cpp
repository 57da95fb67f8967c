// The photo manager on the offscreen platform: adding photos from the file dialog (at once on a first
// visit), previews, descriptions and subjects written straight into the case's photo list, a picture that
// cannot be loaded, removing a photo, and the refusal of a wrong subject list.
#include "simplified/ui/PhotoManager.h"
#include "casemodel/pictures/untImageTools.h"
#include "foundation/qt/ScriptedUiServices.h"
#include "platform/StratovaError.h"
#include "simplified/ui/ImageManagementCtl.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/TempFolder.h"
#include "windowtexts/ImageManagementFrmTexts.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

const std::vector<std::string> kSubjects = {"Couche de roulement", "Carotte", "Non précisé"};

class PhotoManager : public ::testing::Test
{
protected:
    PhotoManager()
        : m_scope(m_services)
    {
        uitest::TestApplication();
    }

    // A picture file of that size in the temporary folder.
    QString Picture(const char* name, int width, int height) const
    {
        const QString path = QString::fromStdString((m_folder.Path() / name).string());
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // The window shown, its first activation done (and the file dialog it may open answered).
    std::unique_ptr<TImageManagementFrm>
    Shown(const TLanguageMessages& texts = TImageManagementFrm::DefaultTexts())
    {
        auto window = std::make_unique<TImageManagementFrm>(nullptr, m_photos, kSubjects, texts);
        window->show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return window;
    }

    static QStringList Rows(const TImageManagementFrm& window)
    {
        QStringList rows;
        const auto* list = window.findChild<QTreeWidget*>("ltwFileNames");
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            rows << list->topLevelItem(row)->text(0) + " | " + list->topLevelItem(row)->text(1);
        return rows;
    }

    static void Select(TImageManagementFrm& window, int row)
    {
        auto* list = window.findChild<QTreeWidget*>("ltwFileNames");
        list->setCurrentItem(list->topLevelItem(row));
    }

    testsupport::TempFolder m_folder;
    ui::TScriptedUiServices m_services;
    ui::ScopedUiServices m_scope;
    TPictureWithDataList m_photos;
};

TEST_F(PhotoManager, AFirstVisitAsksForFilesAtOnceAndAddsThemInTheDialogsOrderAsUnknownSubjects)
{
    struct Case
    {
        const char* name;
        QStringList files;
        QStringList rows;
    };
    const Case cases[] = {
        {"cancelled", {}, {}},
        {"three files",
         {Picture("route.jpg", 40, 30), Picture("carotte.bmp", 30, 40), Picture("detail.jpeg", 20, 20)},
         {"route.jpg | JPG - JPEG", "carotte.bmp | Bitmap", "detail.jpeg | JPG - JPEG"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_photos.Clear();
        m_services.Clear();
        m_services.QueueFiles(c.files);
        const auto window = Shown();
        ASSERT_EQ(m_services.FileFilters().size(), 1);
        // Qt separates the patterns by blanks; the dialog matches them whatever the case of the names.
        EXPECT_EQ(m_services.FileFilters().front(), "Tout (*.bmp *.jpg *.jpeg *.ico *.emf *.wmf)");
        EXPECT_EQ(Rows(*window), c.rows);
        ASSERT_EQ(m_photos.Count(), c.files.size());
        for (int index = 0; index < m_photos.Count(); ++index)
        {
            EXPECT_EQ(m_photos.GetMetadata(index)->SourcePath, c.files[index].toStdString());
            EXPECT_EQ(m_photos.GetMetadata(index)->ObjectType, TPhotoObjType::potUnknown);
        }
        EXPECT_EQ(window->SelectedIndex(), -1);
        EXPECT_FALSE(window->findChild<QAction*>("mnuFDel")->isEnabled());
    }
}

TEST_F(PhotoManager, AChosenPhotoIsPreviewedWithinItsBoxAndItsEditsStayAfterExit)
{
    m_photos.AddFiles(
        {Picture("paysage.bmp", 400, 200).toStdString(), Picture("portrait.jpg", 100, 300).toStdString()});
    const auto window = Shown();
    EXPECT_TRUE(m_services.FileFilters().isEmpty()); // photos are there: no dialog
    EXPECT_EQ(window->SelectedIndex(), -1);
    EXPECT_EQ(Rows(*window).size(), 2);

    struct Case
    {
        int row;
        QSize preview; // a landscape picture takes the width of 200, any other the height of 150
        const char* description;
        TPhotoObjType subject;
    };
    const Case cases[] = {
        {0, {200, 100}, "Surface fissurée", TPhotoObjType::potWearingCourse},
        {1, {50, 150}, "Carotte à 1,2 m du bord", TPhotoObjType::potRoadCore},
    };
    auto* memo = window->findChild<QPlainTextEdit*>("memDescription");
    auto* subjects = window->findChild<QComboBox*>("cbxPhotoObjTypes");
    EXPECT_EQ(subjects->itemText(1), "Carotte");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        Select(*window, c.row);
        EXPECT_EQ(window->SelectedIndex(), c.row);
        EXPECT_EQ(subjects->currentIndex(), static_cast<int>(TPhotoObjType::potUnknown));
        EXPECT_EQ(window->findChild<QLabel*>("imgPhoto")->pixmap().size(), c.preview);
        memo->setPlainText(QString::fromUtf8(c.description));
        subjects->setCurrentIndex(static_cast<int>(c.subject));
    }
    window->findChild<QAction*>("mnuFExit")->trigger();
    EXPECT_EQ(window->result(), QDialog::Rejected);
    for (const Case& c : cases)
    {
        EXPECT_EQ(m_photos.GetMetadata(c.row)->Description, c.description);
        EXPECT_EQ(m_photos.GetMetadata(c.row)->ObjectType, c.subject);
    }
    EXPECT_TRUE(m_photos.HasRoadSurfacePhoto());
    EXPECT_TRUE(m_photos.HasCorePhoto());

    // Choosing a photo again shows what was recorded for it.
    Select(*window, 0);
    EXPECT_EQ(memo->toPlainText().toStdString(), cases[0].description);
    EXPECT_EQ(subjects->currentIndex(), 0);
}

// The photos read before a picture that cannot be loaded are listed, so that they can be seen and, when
// unwanted, removed before they reach the report.
TEST_F(PhotoManager, PhotosAddedBeforeAFileThatCannotBeLoadedAreListedAndCanBeRemoved)
{
    const std::filesystem::path broken = m_folder.Write("abimee.jpg", "not a picture");
    m_services.QueueFiles({Picture("route.jpg", 40, 30), QString::fromStdString(broken.string()),
                           Picture("carotte.jpg", 30, 40)});
    const auto window = Shown();
    ASSERT_EQ(m_services.Errors().size(), 1);
    EXPECT_EQ(m_services.Errors()[0].toStdString(),
              "La photo \"" + broken.string() +
                  "\" (1 ko) ne peut être lue : ce n'est pas une image JPEG, BMP ou ICO valide, ou elle est "
                  "endommagée !");
    EXPECT_EQ(Rows(*window), QStringList{"route.jpg | JPG - JPEG"});
    ASSERT_EQ(m_photos.Count(), 1);

    auto* remove = window->findChild<QAction*>("mnuFDel");
    EXPECT_FALSE(remove->isEnabled());
    Select(*window, 0);
    ASSERT_TRUE(remove->isEnabled());
    remove->trigger();
    EXPECT_EQ(m_photos.Count(), 0);
    EXPECT_TRUE(Rows(*window).isEmpty());
    EXPECT_EQ(window->SelectedIndex(), -1);
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(PhotoManager, ASubjectListOfAnotherLengthIsRefusedInTheWindowsLanguage)
{
    TLanguageMessages english = TImageManagementFrm::DefaultTexts();
    english[TImageManagementFrm::kWrongSubjectCount] = "The list of subject names does not match!";
    for (const auto& texts : {TImageManagementFrm::DefaultTexts(), english})
        for (const std::vector<std::string>& subjects :
             {std::vector<std::string>{}, std::vector<std::string>{"a", "b"},
              std::vector<std::string>{"a", "b", "c", "d"}})
        {
            SCOPED_TRACE(subjects.size());
            try
            {
                ShowPhotoManager(nullptr, m_photos, subjects, texts);
                ADD_FAILURE() << "no refusal";
            }
            catch (const platform::StratovaError& refusal)
            {
                EXPECT_EQ(refusal.what(), texts[TImageManagementFrm::kWrongSubjectCount]);
            }
        }
}

TEST_F(PhotoManager, TheWindowTakesItsTextsFromItsTableAndTheSubjectsFromTheCatalogue)
{
    TLanguageMessages english = TImageManagementFrm::DefaultTexts();
    english[TImageManagementFrm::kCaption] = "Photo manager";
    english[TImageManagementFrm::kNameColumn] = "Name";
    english[TImageManagementFrm::kAdd] = "Add";
    m_services.QueueFiles({});
    const auto window = Shown(english);
    EXPECT_EQ(window->windowTitle(), "Photo manager");
    EXPECT_EQ(window->findChild<QTreeWidget*>("ltwFileNames")->headerItem()->text(0), "Name");
    EXPECT_EQ(window->findChild<QAction*>("mnuFAdd")->text(), "Add");
    // The menu's separators are lines, never items with a text.
    QStringList items;
    for (const QAction* item : window->findChild<QMenu*>("mnuFile")->actions())
        items << (item->isSeparator() ? QStringLiteral("---") : item->text());
    EXPECT_EQ(items, QStringList({"Add", "---", "Supprimer", "---", "Sortir"}));

    // A refused photo is named, with its size, in the window's language.
    english[TImageManagementFrm::kMetafilePhoto] = "\"%1\" is a metafile!";
    english[TImageManagementFrm::kUnreadablePhoto] = "\"%1\" (%2 kB) cannot be read!";
    const auto again = Shown(english);
    const std::filesystem::path metafile = m_folder.Write("plan.wmf", "x");
    const std::filesystem::path large = m_folder.Write("grande.bmp", std::string(3000, 'x'));
    m_services.Clear();
    for (const std::filesystem::path& file : {metafile, large})
    {
        m_services.QueueFiles({QString::fromStdString(file.string())});
        again->findChild<QAction*>("mnuFAdd")->trigger();
    }
    EXPECT_EQ(m_services.Errors(),
              QStringList({"\"" + QString::fromStdString(metafile.string()) + "\" is a metafile!",
                           "\"" + QString::fromStdString(large.string()) + "\" (3 kB) cannot be read!"}));
    auto* subjects = window->findChild<QComboBox*>("cbxPhotoObjTypes");
    ASSERT_EQ(subjects->count(), 3);
    EXPECT_EQ(subjects->itemText(2).toStdString(), kSubjects[2]);
    EXPECT_EQ(subjects->currentIndex(), 2);
}

} // namespace
