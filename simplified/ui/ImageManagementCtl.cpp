#include "simplified/ui/ImageManagementCtl.h"

#include "casemodel/pictures/untImageTools.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "platform/StratovaError.h"
#include "simplified/SimplifiedTexts.h"
#include "simplified/ui/PhotoManager.h"
#include "windowtexts/ImageManagementFrmTexts.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <functional>

namespace
{

constexpr int kSubjectCount = 3;
constexpr int kListHeight = 150;

// Refreshes the list when it goes out of scope, so that the photos added before a file that could not be
// loaded are listed (and can be removed) although the adding failed.
class TListRefresh
{
public:
    explicit TListRefresh(std::function<void()> refresh)
        : m_refresh(std::move(refresh))
    {
    }
    ~TListRefresh() { m_refresh(); }
    TListRefresh(const TListRefresh&) = delete;
    TListRefresh& operator=(const TListRefresh&) = delete;

private:
    std::function<void()> m_refresh;
};

} // namespace

TImageManagementFrm::TImageManagementFrm(QWidget* owner, TPictureWithDataList& photos,
                                         const std::vector<std::string>& subjects,
                                         const TLanguageMessages& texts)
    : TLanguageForm(owner, DefaultTexts())
    , m_photos(photos)
    , m_subjects(subjects)
    , m_mmnuMain(new QMenuBar(this))
    , m_mnuFile(new QMenu(m_mmnuMain))
    , m_ltwFileNames(new QTreeWidget(this))
    , m_imgPhoto(NewLabel("imgPhoto"))
    , m_lblDescriptionDesc(NewLabel("lblDescriptionDesc", kDescription))
    , m_memDescription(new QPlainTextEdit(this))
    , m_lblPhotoObjTypeDesc(NewLabel("lblPhotoObjTypeDesc", kSubject))
    , m_cbxPhotoObjTypes(new QComboBox(this))
    , m_btnOk(NewButton("btnOk", kOk))
{
    SetMessages(texts);
    if (static_cast<int>(m_subjects.size()) != kSubjectCount)
        throw platform::StratovaError(Message(kWrongSubjectCount));
    setObjectName(QStringLiteral("ImageManagementFrm"));
    BindCaption(kCaption);
    m_mmnuMain->setObjectName(QStringLiteral("mmnuMain"));
    m_mnuFile->setObjectName(QStringLiteral("mnuFile"));
    m_mmnuMain->addMenu(m_mnuFile);
    m_mnuFAdd = NewItem("mnuFAdd", kAdd);
    // The separators' text ("-", a separator in the menu resource) is never shown.
    m_mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFSeparator1"));
    m_mnuFDel = NewItem("mnuFDel", kDelete);
    m_mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFSeparator2"));
    m_mnuFExit = NewItem("mnuFExit", kExit);
    connect(m_mnuFAdd, &QAction::triggered, this, [this] { ui::Guarded(this, [this] { mnuFAddClick(); }); });
    connect(m_mnuFDel, &QAction::triggered, this, [this] { ui::Guarded(this, [this] { mnuFDelClick(); }); });
    connect(m_mnuFExit, &QAction::triggered, this, &QDialog::reject);

    m_ltwFileNames->setObjectName(QStringLiteral("ltwFileNames"));
    m_ltwFileNames->setColumnCount(2);
    m_ltwFileNames->setRootIsDecorated(false);
    m_ltwFileNames->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ltwFileNames->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ltwFileNames->setFixedHeight(kListHeight);
    connect(m_ltwFileNames, &QTreeWidget::itemSelectionChanged, this,
            [this] { ui::Guarded(this, [this] { ltwFileNamesClick(); }); });

    m_imgPhoto->setFixedSize(kPreviewWidth, kPreviewHeight);
    m_imgPhoto->setAlignment(Qt::AlignCenter);
    m_memDescription->setObjectName(QStringLiteral("memDescription"));
    connect(m_memDescription, &QPlainTextEdit::textChanged, this,
            [this] { ui::Guarded(this, [this] { memDescriptionChange(); }); });
    m_cbxPhotoObjTypes->setObjectName(QStringLiteral("cbxPhotoObjTypes"));
    m_cbxPhotoObjTypes->addItems(
        {QStringLiteral("potWearingCourse"), QStringLiteral("potRoadCore"), QStringLiteral("potUnknown")});
    connect(m_cbxPhotoObjTypes, &QComboBox::currentIndexChanged, this,
            [this] { ui::Guarded(this, [this] { cbxPhotoObjTypesChange(); }); });
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);

    LayOut();
    ClearDetails();
    ApplyMessages();
}

TLanguageMessages TImageManagementFrm::DefaultTexts()
{
    const auto& table = windowtexts::kImageManagementFrmTexts;
    return TLanguageMessages(table.begin(), table.end());
}

QAction* TImageManagementFrm::NewItem(const char* objectName, std::size_t text)
{
    auto* item = new QAction(m_mnuFile);
    item->setObjectName(QString::fromLatin1(objectName));
    m_mnuFile->addAction(item);
    OnApplyMessages([this, item, text] { item->setText(ToQString(Message(text))); });
    return item;
}

void TImageManagementFrm::LayOut()
{
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(m_mmnuMain);
    layout->addWidget(m_ltwFileNames);
    auto* details = new QGridLayout;
    details->addWidget(m_lblDescriptionDesc, 0, 0, 1, 2);
    details->addWidget(m_memDescription, 1, 0, 1, 2);
    details->addWidget(m_lblPhotoObjTypeDesc, 2, 0);
    details->addWidget(m_cbxPhotoObjTypes, 2, 1);
    details->addWidget(m_btnOk, 3, 0, 1, 2);
    details->setColumnStretch(1, 1);
    details->addWidget(m_imgPhoto, 0, 2, 4, 1, Qt::AlignTop);
    layout->addLayout(details);
    resize(692, 383 + m_mmnuMain->sizeHint().height());
}

void TImageManagementFrm::ApplyMessages()
{
    TLanguageForm::ApplyMessages();
    m_mnuFile->setTitle(ToQString(Message(kFile)));
    m_ltwFileNames->setHeaderLabels({ToQString(Message(kNameColumn)), ToQString(Message(kTypeColumn))});
    {
        // The subject names replace the items, keeping the chosen position.
        const QSignalBlocker quiet(m_cbxPhotoObjTypes);
        const int chosen = m_cbxPhotoObjTypes->currentIndex();
        m_cbxPhotoObjTypes->clear();
        for (const std::string& subject : m_subjects)
            m_cbxPhotoObjTypes->addItem(ToQString(subject));
        m_cbxPhotoObjTypes->setCurrentIndex(chosen);
    }
    cbxPhotoObjTypesChange();
    m_ltwFileNames->setColumnWidth(0, m_ltwFileNames->width() / 2);
}

void TImageManagementFrm::showEvent(QShowEvent* event)
{
    TLanguageForm::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    m_ltwFileNames->setColumnWidth(0, m_ltwFileNames->viewport()->width() / 2);
    if (m_photos.Count() > 0)
        FillFileList();
    else // a first visit opens the file dialog without a click, once the window shows
        QTimer::singleShot(0, this, [this] { ui::Guarded(this, [this] { mnuFAddClick(); }); });
}

void TImageManagementFrm::ClearDetails()
{
    const QSignalBlocker quiet(m_memDescription);
    m_memDescription->clear();
    m_cbxPhotoObjTypes->setCurrentIndex(static_cast<int>(TPhotoObjType::potUnknown));
    m_imgPhoto->setPixmap(QPixmap());
    m_mnuFDel->setEnabled(false);
}

void TImageManagementFrm::mnuFAddClick()
{
    const QStringList files = ui::UiServices().OpenFiles(this, ToQString(Message(kAdd)), {},
                                                         WindowsFilterToQt(ToQString(Message(kFilter))));
    if (!files.isEmpty())
        AddFiles(files);
}

void TImageManagementFrm::AddFiles(const QStringList& files)
{
    std::vector<std::filesystem::path> paths;
    for (const QString& file : files)
        paths.emplace_back(file.toStdString());
    const TListRefresh refresh([this] { FillFileList(); });
    try
    {
        m_photos.AddFiles(paths);
    }
    catch (const TPictureReadError& e)
    {
        throw platform::StratovaError(PhotoRefusalText(e));
    }
}

std::string TImageManagementFrm::PhotoRefusalText(const TPictureReadError& refusal) const
{
    const std::string name = refusal.File().string();
    const std::string kilobytes = std::to_string((refusal.Bytes() + 1023) / 1024);
    switch (refusal.Reason())
    {
        case TPictureReadError::Cause::Metafile:
            return FillMarks(Message(kMetafilePhoto), {name});
        case TPictureReadError::Cause::TooLarge:
            return FillMarks(Message(kPhotoTooLarge), {name, std::to_string(refusal.Pixels().width()),
                                                       std::to_string(refusal.Pixels().height()), kilobytes});
        default:
            return FillMarks(Message(kUnreadablePhoto), {name, kilobytes});
    }
}

// A photo added by mistake would otherwise go into every report of the case.
void TImageManagementFrm::mnuFDelClick()
{
    if (m_selectedIndex < 0 || m_selectedIndex >= m_photos.Count())
        return;
    m_photos.Delete(m_selectedIndex);
    m_selectedIndex = -1;
    ClearDetails();
    FillFileList();
}

void TImageManagementFrm::FillFileList()
{
    const QSignalBlocker quiet(m_ltwFileNames);
    m_ltwFileNames->clear();
    for (int index = 0; index < m_photos.Count(); ++index)
    {
        const TMetadataCls& metadata = *m_photos.GetMetadata(index);
        auto* row = new QTreeWidgetItem(m_ltwFileNames);
        row->setText(0, ToQString(std::filesystem::path(metadata.SourcePath).filename().string()));
        row->setText(1, ToQString(GraphicTypeName(m_photos.Picture(index))));
    }
    m_ltwFileNames->resizeColumnToContents(1);
    // The list no longer shows a chosen row: the details show no photo either.
    m_selectedIndex = -1;
    ClearDetails();
}

void TImageManagementFrm::ltwFileNamesClick()
{
    const QList<QTreeWidgetItem*> chosen = m_ltwFileNames->selectedItems();
    if (chosen.isEmpty())
        return;
    m_selectedIndex = m_ltwFileNames->indexOfTopLevelItem(chosen.front());
    const TMetadataCls& metadata = *m_photos.GetMetadata(m_selectedIndex);
    m_showingDetails = true;
    m_memDescription->setPlainText(ToQString(metadata.Description));
    m_cbxPhotoObjTypes->setCurrentIndex(static_cast<int>(metadata.ObjectType));
    m_showingDetails = false;
    TPicture preview;
    ResizeGraphic(m_photos.Picture(m_selectedIndex), preview, kPreviewWidth, kPreviewHeight);
    m_imgPhoto->setPixmap(QPixmap::fromImage(preview.Image));
    m_mnuFDel->setEnabled(true);
}

void TImageManagementFrm::memDescriptionChange()
{
    if (m_selectedIndex < 0 || m_showingDetails)
        return;
    m_photos.GetMetadata(m_selectedIndex)->Description = ToStdString(m_memDescription->toPlainText());
}

void TImageManagementFrm::cbxPhotoObjTypesChange()
{
    if (m_selectedIndex < 0 || m_showingDetails || m_cbxPhotoObjTypes->currentIndex() < 0)
        return;
    m_photos.GetMetadata(m_selectedIndex)->ObjectType =
        static_cast<TPhotoObjType>(m_cbxPhotoObjTypes->currentIndex());
}

void ShowPhotoManager(QWidget* owner, TPictureWithDataList& photos, const std::vector<std::string>& subjects,
                      const TLanguageMessages& texts)
{
    TImageManagementFrm window(owner, photos, subjects, texts);
    window.exec();
}

void ShowPhotoManager(QWidget* owner, TPictureWithDataList& photos, const std::vector<std::string>& subjects)
{
    ShowPhotoManager(owner, photos, subjects, TImageManagementFrm::DefaultTexts());
}
